#pragma once
// The fast mode's exact search. Every cell's candidates are a bit mask; after each
// placement naked singles (a cell with one candidate) and hidden singles (a number with one
// place left in a row, column or box) are placed until neither is left, and on boards
// above 9 × 9 pointing and box-line eliminations follow; only then does it branch, on a
// cell with the fewest candidates. A whole copy of the state per depth takes a trial back.
// The counting draws no random numbers; only Fill does, from the generator it is given.

#include <cstdint>
#include <functional>
#include <vector>

#include "creator/creator_random.h"
#include "creator/working_board.h"

namespace Fenwold::Sudoku {

class SinglesSearch {
public:
    enum class Outcome : int { Found = 0, None = 1, Stopped = 2 };

    // Polled every few hundred branches; true ends the search with Stopped.
    std::function<bool()> stopRequested;

    // Every board given must have the flags its numbers leave its empty cells, as SetNumber
    // alone does (not as grading leaves them).

    // Solutions of the board's numbers, counted up to limit: the result is
    // min(solutions, limit), or -1 when stopped. The first one found goes to solution.
    int Count(const WorkingBoard& board, int limit, Grid* solution = nullptr);

    // For a board whose numbers had exactly one solution before cell (now empty) lost
    // number: whether another solution exists, which is one with a different number in the
    // cell. Found means the board is no longer unique.
    Outcome FindOtherThan(const WorkingBoard& board, int cell, int number);

    // Completes the board's numbers to a random full grid: each branch takes one of the
    // cells with the fewest candidates, chosen with rand, and tries its candidates from one
    // chosen with rand onwards. The grid is written to the board with SetNumber. None when
    // the numbers cannot be completed.
    Outcome Fill(WorkingBoard& board, CreatorRandom& rand);

private:
    struct Level {
        std::vector<NumberMask> candidates;  // [cell]; none for a filled cell
        std::vector<std::int8_t> number;     // [cell]; -1 when open
        std::vector<NumberMask> placed;      // [unit]: numbers placed in the unit
        int open = 0;
    };

    void BuildShape(const WorkingBoard& board);
    // Level 0 from the board; false when its numbers clash or a cell has no candidate.
    bool Load(const WorkingBoard& board);
    bool Assign(Level& level, int cell, int number);
    bool Propagate(Level& level);
    // Pointing and box-line eliminations, one pass; cleared tells whether any flag went.
    bool LockedCandidates(Level& level, bool& cleared);
    bool Clear(Level& level, int cell, NumberMask numbers, bool& cleared);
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
    std::vector<int> singles;             // cells that became naked singles, still to place
    std::vector<int> openInUnit;          // [unit]: its open cells, for ChooseCell
    std::vector<NumberMask> rowSegments;  // [row * boxRows + box across]
    std::vector<NumberMask> colSegments;  // [col * boxCols + box down]

    int limit = 0;
    int found = 0;
    bool stopped = false;
    int nodes = 0;
    std::vector<std::int8_t> firstSolution;
};

}  // namespace Fenwold::Sudoku
