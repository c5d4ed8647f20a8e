#pragma once
// The backtracking search's own compact copy of the working board. It keeps only what the
// search's choices depend on, which empty cells have which candidates and how many, and a
// whole copy of that per search depth, so a trial is taken back by going up one level
// instead of replaying undo records. Placements clear a number from the peers' candidates
// exactly as WorkingBoard::SetNumber does, so the naked singles and the fewest-candidate
// cells come out the same as on the board.
//
// Everything is a set of cells, W 64-bit words long: the empty cells, for each number the
// empty cells that have it, and the empty cells' candidate counts in P bit planes (plane k
// holds the cells whose count has bit k). A placement then clears its number from all its
// peers and counts them down a word at a time, with no branch on which cells it touches:
// those branches are what a branch predictor cannot guess. The board needs at most 64 W
// cells and a size below 2^P.

#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include "creator/byte_scan.h"
#include "creator/working_board.h"

namespace Fenwold::Sudoku {

template <int W, int P>
class SearchGrid {
public:
    static bool Fits(const WorkingBoard& board) {
        return board.CellCount() <= 64 * W && board.Size() < (1 << P);
    }

    // Level 0 = the board's empty cells; the peer sets are rebuilt when the shape changed.
    void Load(const WorkingBoard& board) {
        if (board.Size() != size || board.BoxRows() != boxRows) BuildPeers(board);
        std::uint64_t* level = Level(0);
        std::fill_n(level, levelWords, std::uint64_t{0});
        for (int i = 0; i < board.CellCount(); ++i) {
            const std::uint8_t count = board.OpenCounts()[static_cast<std::size_t>(i)];
            if (count == WorkingBoard::kFilled) continue;
            const int w = i / 64;
            const int shift = i % 64;
            const std::uint64_t bit = std::uint64_t{1} << shift;
            level[w] |= bit;
            for (int k = 0; k < P; ++k)
                level[(1 + k) * W + w] |= std::uint64_t{(count >> k) & 1u} << shift;
            for (NumberMask m = board.CellAt(i).possibleNumbers; m; m &= m - 1)
                level[(1 + P + std::countr_zero(m)) * W + w] |= bit;
        }
    }

    // Level + 1 becomes a copy of level, ready for a trial placement.
    void CopyDown(int level) {
        if (levels.size() < Offset(level + 2)) levels.resize(Offset(level + 2));
        std::memcpy(Level(level + 1), Level(level),
                    sizeof(std::uint64_t) * static_cast<std::size_t>(levelWords));
    }

    // The candidates of an empty cell.
    NumberMask Candidates(int level, int cell) {
        const std::uint64_t* holders = Holders(level) + cell / 64;
        const int shift = cell % 64;
        NumberMask candidates = 0;
        for (int n = 0; n < size; ++n) candidates |= ((holders[n * W] >> shift) & 1) << n;
        return candidates;
    }

    // Fills the empty cell with number and clears number from its peers. False when that
    // leaves an empty peer without candidates, after which the level is only good for
    // giving up.
    bool Place(int level, int cell, int number) {
        TakeCell(level, cell);
        return ClearFromPeers(level, cell, number);
    }

    // Place for a cell with a single candidate, which is found while the cell is taken out.
    bool PlaceSingle(int level, int cell) {
        return ClearFromPeers(level, cell, std::countr_zero(TakeCell(level, cell)));
    }

    // One naked-single pass in scan order, as SudokuCreatorWorker::FindNakedSingles does it:
    // a single made by a placement is taken in the same pass when it lies further on. It
    // gives up (false) as soon as an empty cell is left without candidates, since the
    // search abandons such a level whatever the rest of the pass would place.
    bool PlaceNakedSingles(int level) {
        std::uint64_t from = ~std::uint64_t{0};  // the bits of word w still ahead of the pass
        for (int w = 0; w < W;) {
            const std::uint64_t ahead = WithCount(level, 1, w) & from;
            if (!ahead) {
                ++w;
                from = ~std::uint64_t{0};
                continue;
            }
            const int bit = std::countr_zero(ahead);
            from = bit == 63 ? 0 : ~std::uint64_t{0} << (bit + 1);
            if (!PlaceSingle(level, 64 * w + bit)) return false;
        }
        return true;
    }

    // The fewest candidates of any empty cell, -1 when none is empty, and the number of
    // empty cells that have that many.
    int FewestCandidates(int level, int& ties) {
        std::uint64_t anyEmpty = 0;
        for (int w = 0; w < W; ++w) anyEmpty |= Level(level)[w];
        if (!anyEmpty) return -1;
        for (int count = 0;; ++count) {
            std::uint64_t any = 0;
            for (int w = 0; w < W; ++w) any |= WithCount(level, count, w);
            if (!any) continue;
            ties = 0;
            for (int w = 0; w < W; ++w) ties += ByteScan::CountBits(WithCount(level, count, w));
            return count;
        }
    }

    // The nth (from 0, in scan order) empty cell with count candidates; there must be more
    // than n of them.
    int NthCellWithCandidates(int level, int count, int n) {
        for (int w = 0;; ++w) {
            std::uint64_t here = WithCount(level, count, w);
            const int inWord = ByteScan::CountBits(here);
            if (n < inWord) {
                for (; n > 0; --n) here &= here - 1;
                return 64 * w + std::countr_zero(here);
            }
            n -= inWord;
        }
    }

private:
    // Takes the cell out of the empty cells and out of every number's set; returns the
    // candidates it had.
    NumberMask TakeCell(int level, int cell) {
        std::uint64_t* const empty = Level(level);
        std::uint64_t* const holders = empty + (1 + P) * W;
        const int cellWord = cell / 64;
        const int shift = cell % 64;
        const std::uint64_t keep = ~(std::uint64_t{1} << shift);
        empty[cellWord] &= keep;
        NumberMask candidates = 0;
        for (int n = 0; n < size; ++n) {
            std::uint64_t& word = holders[n * W + cellWord];
            candidates |= ((word >> shift) & 1) << n;
            word &= keep;
        }
        return candidates;
    }

    bool ClearFromPeers(int level, int cell, int number) {
        std::uint64_t* const planes = Level(level) + W;
        std::uint64_t* const numberHolders = planes + (P + number) * W;
        const std::uint64_t* const peers = &peerSets[static_cast<std::size_t>(cell * W)];
        std::uint64_t emptied = 0;
        for (int w = 0; w < W; ++w) {
            const std::uint64_t hits = numberHolders[w] & peers[w];
            numberHolders[w] &= ~hits;
            // One off the count of every hit cell: a borrow rippling up the planes.
            std::uint64_t borrow = hits;
            std::uint64_t any = 0;
            for (int k = 0; k < P; ++k) {
                const std::uint64_t plane = planes[k * W + w];
                const std::uint64_t updated = plane ^ borrow;
                planes[k * W + w] = updated;
                borrow &= ~plane;
                any |= updated;
            }
            emptied |= hits & ~any;
        }
        return emptied == 0;
    }

    void BuildPeers(const WorkingBoard& board) {
        size = board.Size();
        boxRows = board.BoxRows();
        levelWords = (1 + P + size) * W;
        peerSets.assign(static_cast<std::size_t>(64 * W * W), 0);
        for (int i = 0; i < board.CellCount(); ++i)
            for (int p : board.CellAt(i).allSeenCells)
                peerSets[static_cast<std::size_t>(i * W + p / 64)] |= std::uint64_t{1} << (p % 64);
        levels.assign(Offset(1), 0);
    }

    // Word w of the set of empty cells with exactly count candidates.
    std::uint64_t WithCount(int level, int count, int w) {
        const std::uint64_t* empty = Level(level);
        std::uint64_t cells = empty[w];
        for (int k = 0; k < P; ++k) {
            const std::uint64_t plane = empty[(1 + k) * W + w];
            cells &= (count >> k) & 1 ? plane : ~plane;
        }
        return cells;
    }

    std::size_t Offset(int level) const {
        return static_cast<std::size_t>(level) * static_cast<std::size_t>(levelWords);
    }
    // A level: the empty cells, then the P count planes, then one set per number.
    std::uint64_t* Level(int level) { return levels.data() + Offset(level); }
    std::uint64_t* Holders(int level) { return Level(level) + (1 + P) * W; }

    int size = 0;
    int boxRows = 0;
    int levelWords = 0;
    std::vector<std::uint64_t> peerSets;  // [cell * W + w]: the cell's peers
    std::vector<std::uint64_t> levels;    // [level * levelWords + ...], see Level
};

}  // namespace Fenwold::Sudoku
