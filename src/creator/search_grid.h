#pragma once
// The backtracking search's own compact copy of the working board. It keeps only what the
// search's choices depend on, the candidates of the empty cells and their counts, and a
// whole copy of them per search depth, so a trial is taken back by going up one level
// instead of replaying undo records. Placements clear a number from the peers' candidates
// exactly as WorkingBoard::SetNumber does, so the naked singles and the fewest-candidate
// cells come out the same as on the board. Mask holds one bit per number: the board's size
// must not exceed its width. Beside each cell's candidates a level keeps, per number, the
// set of cells that have it, so a placement visits only the peers it changes.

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
        std::uint64_t* holders = Holders(0);
        std::fill_n(holders, size * setWords, std::uint64_t{0});
        for (int i = 0; i < cellCount; ++i) {
            masks[i] = counts[i] == kFilled ? Mask{0}
                                            : static_cast<Mask>(board.CellAt(i).possibleNumbers);
            for (Mask m = masks[i]; m; m = static_cast<Mask>(m & (m - 1)))
                holders[std::countr_zero(m) * setWords + i / 64] |= std::uint64_t{1} << (i % 64);
        }
    }

    // Level + 1 becomes a copy of level, ready for a trial placement.
    void CopyDown(int level) {
        if (maskLevels.size() < Offset(level + 2)) {
            maskLevels.resize(Offset(level + 2));
            countLevels.resize(Offset(level + 2), kFilled);
            holderLevels.resize(HolderOffset(level + 2));
        }
        std::memcpy(Masks(level + 1), Masks(level), sizeof(Mask) * static_cast<std::size_t>(stride));
        std::memcpy(Counts(level + 1), Counts(level), static_cast<std::size_t>(stride));
        std::memcpy(Holders(level + 1), Holders(level),
                    sizeof(std::uint64_t) * static_cast<std::size_t>(size * setWords));
    }

    Mask Candidates(int level, int cell) { return Masks(level)[cell]; }

    // Fills cell with number and clears number from its peers. False when that leaves an
    // empty peer without candidates, after which the level is only good for giving up.
    bool Place(int level, int cell, int number) {
        Mask* const masks = Masks(level);
        std::uint8_t* const counts = Counts(level);
        std::uint64_t* const holders = Holders(level);
        const int words = setWords;  // local: the loop below stores bytes, which may alias members
        const std::uint64_t cellBit = std::uint64_t{1} << (cell % 64);
        for (Mask m = masks[cell]; m; m = static_cast<Mask>(m & (m - 1)))
            holders[std::countr_zero(m) * words + cell / 64] &= ~cellBit;
        masks[cell] = 0;
        counts[cell] = kFilled;
        const Mask keep = static_cast<Mask>(~(Mask{1} << number));
        std::uint64_t* const numberHolders = holders + number * words;
        const std::uint64_t* const peers = &peerSets[static_cast<std::size_t>(cell * words)];
        bool stuck = false;
        for (int w = 0; w < words; ++w) {
            std::uint64_t hits = numberHolders[w] & peers[w];
            numberHolders[w] &= ~hits;
            for (; hits; hits &= hits - 1) {
                const int p = 64 * w + std::countr_zero(hits);
                masks[p] &= keep;
                --counts[p];
                stuck |= masks[p] == 0;
            }
        }
        return !stuck;
    }

    // One naked-single pass in scan order, as SudokuCreatorWorker::FindNakedSingles does it;
    // it gives up (false) as soon as an empty cell is left without candidates, since the
    // search abandons such a level whatever the rest of the pass would place.
    bool PlaceNakedSingles(int level) {
        const std::uint8_t* counts = Counts(level);
        for (int i = ByteScan::FindByte(counts, countWords, 0, 1); i != -1;
             i = ByteScan::FindByte(counts, countWords, i + 1, 1))
            if (!Place(level, i, std::countr_zero(Masks(level)[i]))) return false;
        return true;
    }

    // The fewest candidates of any empty cell, kFilled when none is empty, and in ties
    // the number of empty cells that have that many.
    std::uint8_t FewestCandidates(int level, int& ties) {
        const std::uint8_t* counts = Counts(level);
        const std::uint8_t fewest = ByteScan::MinByte(counts, stride);
        ties = ByteScan::CountByte(counts, countWords, fewest);
        return fewest;
    }

    // The nth (from 0, in scan order) empty cell with count candidates.
    int NthCellWithCandidates(int level, std::uint8_t count, int n) {
        return ByteScan::NthByte(Counts(level), count, n);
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
        holderLevels.assign(HolderOffset(1), 0);
    }

    std::size_t Offset(int level) const {
        return static_cast<std::size_t>(level) * static_cast<std::size_t>(stride);
    }
    std::size_t HolderOffset(int level) const {
        return static_cast<std::size_t>(level) * static_cast<std::size_t>(size * setWords);
    }
    Mask* Masks(int level) { return maskLevels.data() + Offset(level); }
    std::uint64_t* Holders(int level) { return holderLevels.data() + HolderOffset(level); }
    std::uint8_t* Counts(int level) { return countLevels.data() + Offset(level); }

    int size = 0;
    int boxRows = 0;
    int cellCount = 0;
    int stride = 0;      // cells per level, padded to whole blocks
    int countWords = 0;  // stride / 8
    int setWords = 0;    // 64-bit words of a set of cells
    std::vector<std::uint64_t> peerSets;  // [cell * setWords + w]: the cell's peers as a set
    std::vector<Mask> maskLevels;           // [level * stride + cell]; 0 for a filled cell
    std::vector<std::uint8_t> countLevels;  // [level * stride + cell]; kFilled for a filled cell
    // [(level * size + number) * setWords + w]: the empty cells that have number as candidate
    std::vector<std::uint64_t> holderLevels;
};

}  // namespace Fenwold::Sudoku
