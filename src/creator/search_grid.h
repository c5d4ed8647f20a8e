#pragma once
// The backtracking search's own compact copy of the working board. It keeps only what the
// search's choices depend on, the candidates of the empty cells and their counts, and a
// whole copy of them per search depth, so a trial is taken back by going up one level
// instead of replaying undo records. Placements clear a number from the peers' candidates
// exactly as WorkingBoard::SetNumber does, so the naked singles and the fewest-candidate
// cells come out the same as on the board. Mask holds one bit per number: the board's size
// must not exceed its width.
//
// Beside each cell's candidates a level keeps, per number, the set of empty cells that have
// it, so a placement visits only the peers it changes, and the set of empty cells with a
// single candidate, so the naked-single pass goes from one to the next.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include "creator/byte_scan.h"
#include "creator/working_board.h"

namespace Fenwold::Sudoku {

template <typename Mask>
class SearchGrid {
public:
    static constexpr int kMaxSize = 8 * static_cast<int>(sizeof(Mask));
    static constexpr std::uint8_t kFilled = WorkingBoard::kFilled;

    // Level 0 = the board's empty cells; the peer table is rebuilt when the shape changed.
    void Load(const WorkingBoard& board) {
        if (board.Size() != size || board.BoxRows() != boxRows) BuildPeers(board);
        Mask* masks = Masks(0);
        std::uint8_t* counts = Counts(0);
        std::memcpy(counts, board.OpenCounts().data(), static_cast<std::size_t>(stride));
        std::uint64_t* sets = Sets(0);
        std::fill_n(sets, (size + 1) * setWords, std::uint64_t{0});
        for (int i = 0; i < cellCount; ++i) {
            masks[i] = counts[i] == kFilled ? Mask{0}
                                            : static_cast<Mask>(board.CellAt(i).possibleNumbers);
            for (Mask m = masks[i]; m; m = static_cast<Mask>(m & (m - 1)))
                sets[std::countr_zero(m) * setWords + i / 64] |= std::uint64_t{1} << (i % 64);
        }
        std::uint64_t* singles = sets + size * setWords;
        ByteScan::ForEachByte(counts, countWords, 1, [singles](int i) {
            singles[i / 64] |= std::uint64_t{1} << (i % 64);
        });
    }

    // Level + 1 becomes a copy of level, ready for a trial placement.
    void CopyDown(int level) {
        if (maskLevels.size() < Offset(level + 2)) {
            maskLevels.resize(Offset(level + 2));
            countLevels.resize(Offset(level + 2), kFilled);
            setLevels.resize(SetOffset(level + 2));
        }
        std::memcpy(Masks(level + 1), Masks(level), sizeof(Mask) * static_cast<std::size_t>(stride));
        std::memcpy(Counts(level + 1), Counts(level), static_cast<std::size_t>(stride));
        std::memcpy(Sets(level + 1), Sets(level),
                    sizeof(std::uint64_t) * static_cast<std::size_t>((size + 1) * setWords));
    }

    Mask Candidates(int level, int cell) { return Masks(level)[cell]; }

    // Fills cell with number and clears number from its peers. False when that leaves an
    // empty peer without candidates, after which the level is only good for giving up.
    bool Place(int level, int cell, int number) {
        Mask* const masks = Masks(level);
        std::uint8_t* const counts = Counts(level);
        std::uint64_t* const sets = Sets(level);
        const int words = setWords;  // local: the loop below stores bytes, which may alias members
        std::uint64_t* const singles = sets + size * words;
        const std::uint64_t cellBit = std::uint64_t{1} << (cell % 64);
        for (Mask m = masks[cell]; m; m = static_cast<Mask>(m & (m - 1)))
            sets[std::countr_zero(m) * words + cell / 64] &= ~cellBit;
        singles[cell / 64] &= ~cellBit;
        masks[cell] = 0;
        counts[cell] = kFilled;
        const Mask keep = static_cast<Mask>(~(Mask{1} << number));
        std::uint64_t* const holders = sets + number * words;
        const std::uint64_t* const peers = &peerSets[static_cast<std::size_t>(cell * words)];
        bool stuck = false;
        for (int w = 0; w < words; ++w) {
            std::uint64_t hits = holders[w] & peers[w];
            holders[w] &= ~hits;
            std::uint64_t newSingles = 0;
            for (; hits; hits &= hits - 1) {
                const int bit = std::countr_zero(hits);
                const int p = 64 * w + bit;
                masks[p] &= keep;
                const std::uint8_t left = --counts[p];
                stuck |= left == 0;
                newSingles |= std::uint64_t{left == 1} << bit;
            }
            singles[w] |= newSingles;
        }
        return !stuck;
    }

    // One naked-single pass in scan order, as SudokuCreatorWorker::FindNakedSingles does it:
    // a single made by a placement is taken in the same pass when it lies further on. It
    // gives up (false) as soon as an empty cell is left without candidates, since the
    // search abandons such a level whatever the rest of the pass would place.
    bool PlaceNakedSingles(int level) {
        const std::uint64_t* singles = Sets(level) + size * setWords;
        std::uint64_t from = ~std::uint64_t{0};  // the bits of word w still ahead of the pass
        for (int w = 0; w < setWords;) {
            const std::uint64_t ahead = singles[w] & from;
            if (!ahead) {
                ++w;
                from = ~std::uint64_t{0};
                continue;
            }
            const int bit = std::countr_zero(ahead);
            from = bit == 63 ? 0 : ~std::uint64_t{0} << (bit + 1);
            const int cell = 64 * w + bit;
            if (!Place(level, cell, std::countr_zero(Masks(level)[cell]))) return false;
        }
        return true;
    }

    // The fewest candidates of any empty cell, kFilled when none is empty, and in ties
    // the number of empty cells that have that many.
    std::uint8_t FewestCandidates(int level, int& ties) {
        // Above level 0 no empty cell is without candidates (the search gives such levels
        // up before it asks), so any single is among the fewest.
        if (level > 0) {
            ties = 0;
            const std::uint64_t* singles = Sets(level) + size * setWords;
            for (int w = 0; w < setWords; ++w) ties += ByteScan::CountBits(singles[w]);
            if (ties > 0) return 1;
        }
        const std::uint8_t* counts = Counts(level);
        const std::uint8_t fewest = ByteScan::MinByte(counts, stride);
        ties = ByteScan::CountByte(counts, countWords, fewest);
        return fewest;
    }

    // The nth (from 0, in scan order) empty cell with count candidates.
    int NthCellWithCandidates(int level, std::uint8_t count, int n) {
        if (count != 1) return ByteScan::NthByte(Counts(level), count, n);
        const std::uint64_t* singles = Sets(level) + size * setWords;
        for (int w = 0;; ++w) {
            std::uint64_t here = singles[w];
            const int inWord = ByteScan::CountBits(here);
            if (n < inWord) {
                for (; n > 0; --n) here &= here - 1;
                return 64 * w + std::countr_zero(here);
            }
            n -= inWord;
        }
    }

private:
    void BuildPeers(const WorkingBoard& board) {
        size = board.Size();
        boxRows = board.BoxRows();
        cellCount = board.CellCount();
        stride = static_cast<int>(board.OpenCounts().size());
        countWords = stride / 8;
        setWords = (cellCount + 63) / 64;
        peerSets.assign(static_cast<std::size_t>(cellCount * setWords), 0);
        for (int i = 0; i < cellCount; ++i)
            for (int p : board.CellAt(i).allSeenCells)
                peerSets[static_cast<std::size_t>(i * setWords + p / 64)] |= std::uint64_t{1} << (p % 64);
        maskLevels.assign(Offset(1), Mask{0});
        countLevels.assign(Offset(1), kFilled);
        setLevels.assign(SetOffset(1), 0);
    }

    std::size_t Offset(int level) const {
        return static_cast<std::size_t>(level) * static_cast<std::size_t>(stride);
    }
    std::size_t SetOffset(int level) const {
        return static_cast<std::size_t>(level) * static_cast<std::size_t>((size + 1) * setWords);
    }
    Mask* Masks(int level) { return maskLevels.data() + Offset(level); }
    std::uint8_t* Counts(int level) { return countLevels.data() + Offset(level); }
    std::uint64_t* Sets(int level) { return setLevels.data() + SetOffset(level); }

    int size = 0;
    int boxRows = 0;
    int cellCount = 0;
    int stride = 0;      // cells per level, padded to whole blocks
    int countWords = 0;  // stride / 8
    int setWords = 0;    // 64-bit words of a set of cells
    std::vector<std::uint64_t> peerSets;  // [cell * setWords + w]: the cell's peers as a set
    std::vector<Mask> maskLevels;           // [level * stride + cell]; 0 for a filled cell
    std::vector<std::uint8_t> countLevels;  // [level * stride + cell]; kFilled for a filled cell
    // [(level * (size + 1) + n) * setWords + w]: for n < size the empty cells that have n
    // as a candidate, for n = size the empty cells with a single candidate.
    std::vector<std::uint64_t> setLevels;
};

}  // namespace Fenwold::Sudoku
