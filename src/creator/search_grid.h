#pragma once
// The backtracking search's own compact copy of the working board. It keeps only what the
// search's choices depend on, the candidates of the empty cells and their counts, and a
// whole copy of them per search depth, so a trial is taken back by going up one level
// instead of replaying undo records. Placements clear a number from the peers' candidates
// exactly as WorkingBoard::SetNumber does, so the naked singles and the fewest-candidate
// cells come out the same as on the board. Mask holds one bit per number: the board's size
// must not exceed its width.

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
        for (int i = 0; i < cellCount; ++i)
            masks[i] = counts[i] == kFilled ? Mask{0}
                                            : static_cast<Mask>(board.CellAt(i).possibleNumbers);
    }

    // Level + 1 becomes a copy of level, ready for a trial placement.
    void CopyDown(int level) {
        const auto next = static_cast<std::size_t>(level + 2) * static_cast<std::size_t>(stride);
        if (maskLevels.size() < next) {
            maskLevels.resize(next);
            countLevels.resize(next, kFilled);
        }
        std::memcpy(Masks(level + 1), Masks(level), sizeof(Mask) * static_cast<std::size_t>(stride));
        std::memcpy(Counts(level + 1), Counts(level), static_cast<std::size_t>(stride));
    }

    Mask Candidates(int level, int cell) { return Masks(level)[cell]; }

    // Fills cell with number and clears number from its peers.
    void Place(int level, int cell, int number) {
        Mask* masks = Masks(level);
        std::uint8_t* counts = Counts(level);
        masks[cell] = 0;
        counts[cell] = kFilled;
        const Mask keep = static_cast<Mask>(~(Mask{1} << number));
        const std::uint16_t* peer = &peers[static_cast<std::size_t>(cell * peerCount)];
        for (int k = 0; k < peerCount; ++k) {
            const int p = peer[k];
            // Filled peers hold no candidates, so their counts stay kFilled.
            counts[p] = static_cast<std::uint8_t>(counts[p] - ((masks[p] >> number) & 1u));
            masks[p] &= keep;
        }
    }

    // One naked-single pass in scan order, as SudokuCreatorWorker::FindNakedSingles does it.
    void PlaceNakedSingles(int level) {
        const std::uint8_t* counts = Counts(level);
        for (int i = ByteScan::FindByte(counts, words, 0, 1); i != -1;
             i = ByteScan::FindByte(counts, words, i + 1, 1))
            Place(level, i, std::countr_zero(Masks(level)[i]));
    }

    // As WorkingBoard::FewestCandidateCells, for the given level.
    int FewestCandidateCells(int level, std::vector<int>& cells) {
        cells.clear();
        const std::uint8_t* counts = Counts(level);
        const std::uint8_t fewest = ByteScan::MinByte(counts, cellCount);
        if (fewest == kFilled) return -1;
        ByteScan::ForEachByte(counts, words, fewest, [&cells](int index) { cells.push_back(index); });
        return fewest;
    }

private:
    void BuildPeers(const WorkingBoard& board) {
        size = board.Size();
        boxRows = board.BoxRows();
        cellCount = board.CellCount();
        stride = static_cast<int>(board.OpenCounts().size());
        words = stride / 8;
        peerCount = static_cast<int>(board.CellAt(0).allSeenCells.size());
        peers.clear();
        for (int i = 0; i < cellCount; ++i)
            for (int p : board.CellAt(i).allSeenCells) peers.push_back(static_cast<std::uint16_t>(p));
        maskLevels.assign(static_cast<std::size_t>(stride), Mask{0});
        countLevels.assign(static_cast<std::size_t>(stride), kFilled);
    }

    std::size_t Offset(int level) const {
        return static_cast<std::size_t>(level) * static_cast<std::size_t>(stride);
    }
    Mask* Masks(int level) { return maskLevels.data() + Offset(level); }
    std::uint8_t* Counts(int level) { return countLevels.data() + Offset(level); }

    int size = 0;
    int boxRows = 0;
    int cellCount = 0;
    int stride = 0;     // cells per level, padded to whole words
    int words = 0;      // stride / 8
    int peerCount = 0;  // the same for every cell
    std::vector<std::uint16_t> peers;  // [cell * peerCount + k]
    std::vector<Mask> maskLevels;           // [level * stride + cell]; 0 for a filled cell
    std::vector<std::uint8_t> countLevels;  // [level * stride + cell]; kFilled for a filled cell
};

}  // namespace Fenwold::Sudoku
