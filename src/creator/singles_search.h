#pragma once
// The fast mode's exact search. Every cell's candidates are a bit mask; after each
// placement naked singles (a cell with one candidate) and hidden singles (a number with one
// place left in a row, column or box) are placed until neither is left, and on boards
// above 9 × 9 pointing and box-line eliminations may follow; only then does it branch, on a
// cell with the fewest candidates. A whole copy of the state per depth takes a trial back.
// Only the units and box-line segments whose candidates changed since the last fixed point
// are looked at again, so a step costs what it touches rather than the whole board.
// The counting draws no random numbers; only Fill does, from the generator it is given.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <vector>

#include "creator/creator_random.h"
#include "creator/working_board.h"

namespace Fenwold::Sudoku {

class SinglesSearch {
public:
    // Bounded: the search ran past nodeLimit before it could tell.
    enum class Outcome : int { Found = 0, None = 1, Stopped = 2, Bounded = 3 };

    // Polled every few hundred branches; true ends the search with Stopped.
    std::function<bool()> stopRequested;
    // Search nodes FindOtherThan may visit; 0: no bound. Counted, not timed, so a bounded
    // answer is the same on every run.
    long long nodeLimit = 0;
    // Pointing and box-line eliminations above 9 × 9. They pay only in long searches: in
    // short ones (bounded proofs) the pass costs more than the branches it spares.
    bool lockedCandidates9Plus = true;

    // Every board given must have the flags its numbers leave its empty cells, as SetNumber
    // alone does (not as grading leaves them).

    // Solutions of the board's numbers, counted up to limit: the result is
    // min(solutions, limit), or -1 when stopped. The first one found goes to solution.
    int Count(const WorkingBoard& board, int limit, Grid* solution = nullptr);

    // For a board whose numbers had exactly one solution before cell (now empty) lost
    // number: whether another solution exists, which is one with a different number in the
    // cell. Found means the board is no longer unique. solution, when given, is that one
    // solution by cell: branches try its numbers first, since another solution mostly
    // differs from it in a few cells.
    Outcome FindOtherThan(const WorkingBoard& board, int cell, int number,
                          const std::vector<std::int8_t>* solution = nullptr);

    // Completes the board's numbers to a random full grid: each branch takes one of the
    // cells with the fewest candidates, chosen with rand, and tries its candidates from one
    // chosen with rand onwards. The grid is written to the board with SetNumber. None when
    // the numbers cannot be completed.
    Outcome Fill(WorkingBoard& board, CreatorRandom& rand);

    long long Nodes() const { return nodes; }  // of the last call

private:
    struct Level {
        std::vector<NumberMask> candidates;  // [cell]; none for a filled cell
        std::vector<std::int8_t> number;     // [cell]; -1 when open
        std::vector<NumberMask> placed;      // [unit]: numbers placed in the unit
        std::vector<int> openIn;             // [unit]: its open cells
        std::vector<NumberMask> segments;    // [segment]: candidates, above 9 × 9 only
        int open = 0;
    };

    void BuildShape(const WorkingBoard& board);
    void FitShape(const WorkingBoard& board);  // BuildShape when the board's shape is new
    void Reset(int solutionLimit, long long bound, const std::vector<std::int8_t>* solution);
    // Level 0 from the board; false when its numbers clash or a cell has no candidate.
    bool Load(const WorkingBoard& board);
    bool Assign(Level& level, int cell, int number);
    bool Propagate(Level& level);
    // Pointing and box-line eliminations in the lines and boxes of the changed segments;
    // cleared tells whether any flag went.
    bool LockedCandidates(Level& level, bool& cleared);
    // One family of segments: rows (across) or columns (down).
    bool LockedInFamily(Level& level, int family, bool& cleared);
    bool Clear(Level& level, int cell, NumberMask numbers, bool& cleared);
    // The cell's candidates changed: its units and segments are looked at again.
    void Touch(int cell);
    void MarkAllChanged();
    void ClearPending();  // singles and changes of a trial that failed
    int SegmentCount() const { return size * (boxRows + size / boxRows); }
    bool LockedCandidatesWanted(int boardSize) const {
        return lockedCandidates9Plus && boardSize > 9;
    }
    int ChooseCell(const Level& level, CreatorRandom* rand);
    // A number with exactly two places left in some unit, and those places.
    bool NumberWithTwoPlaces(const Level& level, int& first, int& second, int& number) const;
    void Search(int depth, CreatorRandom* rand);
    void TryPlacement(int depth, int cell, int number, CreatorRandom* rand);
    bool ShouldStop();
    Level& At(int depth);

    int size = 0;
    int boxRows = 0;
    int cellCount = 0;
    NumberMask all = 0;
    std::vector<std::uint16_t> peers;  // [cell * peerCount + k]
    int peerCount = 0;
    std::vector<std::uint16_t> units;    // [unit * size + k]: rows, then columns, then boxes
    std::vector<std::uint16_t> unitsOf;  // [cell * 3 + kind]
    std::vector<Level> levels;
    std::vector<int> singles;  // cells that became naked singles, still to place

    // A segment is where a line crosses a box: rows first (row * boxRows + box across),
    // then columns (size * boxRows + col * boxCols + box down).
    bool lockedCandidates = false;         // in use for the current shape
    std::vector<std::uint16_t> segmentOf;  // [cell * 2 + family]
    // Marks without a branch per mark, visited in index order.
    struct Marks {
        std::vector<std::uint64_t> words;
        void Resize(int count) { words.assign(static_cast<std::size_t>((count + 63) / 64), 0); }
        void Set(int i) { words[static_cast<std::size_t>(i >> 6)] |= std::uint64_t{1} << (i & 63); }
        void SetAll(int count) {
            for (int i = 0; i < count; ++i) Set(i);
        }
        void Reset() { std::fill(words.begin(), words.end(), 0); }
        bool Any() const {
            for (std::uint64_t w : words)
                if (w) return true;
            return false;
        }
        template <typename Visit>
        void ForEach(Visit visit) const {
            for (std::size_t w = 0; w < words.size(); ++w)
                for (std::uint64_t bits = words[w]; bits; bits &= bits - 1)
                    visit(static_cast<int>(w * 64) + std::countr_zero(bits));
        }
    };
    Marks changedUnits;
    Marks unitsToScan;
    Marks changedSegments;
    std::vector<std::uint8_t> lineToCheck;  // [family * size + line]
    std::vector<std::uint8_t> boxToCheck;   // [family * size + box]
    std::vector<int> linesToCheck;
    std::vector<int> boxesToCheck;
    const std::vector<std::int8_t>* preferred = nullptr;

    int limit = 0;
    int found = 0;
    bool stopped = false;
    bool bounded = false;
    long long nodes = 0;
    long long boundAt = 0;  // 0: none
    std::vector<std::int8_t> firstSolution;
};

}  // namespace Fenwold::Sudoku
