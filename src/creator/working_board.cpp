/*
 * Holds one board in several views that have to agree: the number in each cell, a candidate bit
 * mask with its count, a mask of used numbers for each row, column and box, and a byte array of
 * open counts for fast scans. SetNumberAt keeps them in step, including the candidates of the
 * cell's peers. With a batch open its changes are recorded, and EndUndo rolls them back.
 * Snapshots, technique marks and text output sit beside this state and do not change it.
 */
#include "creator/working_board.h"

#include <algorithm>
#include <bit>

#include "creator/byte_scan.h"
#include "creator/popcount_clones.h"
#include "engine/log.h"

namespace Fenwold::Sudoku {
namespace {

NumberMask Bit(int n) { return NumberMask{1} << n; }

// Lists the set bits from lowest to highest with offset added: bits 1 and 3 with offset 1 and an
// underscore give 2_4, and an empty mask gives empty text.
std::string JoinNumbers(NumberMask mask, const std::string& separator, int offset) {
    std::string text;
    for (; mask; mask &= mask - 1) {
        if (!text.empty()) text += separator;
        text += std::to_string(std::countr_zero(mask) + offset);
    }
    return text;
}

// Packs three unit kinds and group sizes 2 to 4 into bits 0 to 8, which fit the 16-bit
// nakedGroups: kind 2 with size 4 gives 2 * 3 + 4 - 2 = 8.
int NakedBit(UnitKind kind, int groupSize) { return static_cast<int>(kind) * 3 + groupSize - 2; }

}  // namespace

const char* UnitKindName(UnitKind kind) {
    switch (kind) {
        case UnitKind::Row:
            return "row";
        case UnitKind::Col:
            return "col";
        case UnitKind::Box:
            return "box";
    }
    return "";
}

// Cell.

std::vector<int> WorkingBoard::Cell::PossibleNumbers() const {
    std::vector<int> numbers;
    for (NumberMask m = possibleNumbers; m; m &= m - 1) numbers.push_back(std::countr_zero(m));
    return numbers;
}

std::string WorkingBoard::Cell::PossibleNumbersStr() const {
    return JoinNumbers(possibleNumbers, "_", 0);
}

std::string WorkingBoard::Cell::ToString() const {
    return std::to_string(row) + "," + std::to_string(col);
}

bool WorkingBoard::Cell::HasNakedGroupMark(UnitKind kind, int groupSize) const {
    return (nakedGroups >> NakedBit(kind, groupSize)) & 1u;
}

void WorkingBoard::Cell::AddNakedGroupMark(UnitKind kind, int groupSize) {
    nakedGroups = static_cast<std::uint16_t>(nakedGroups | (1u << NakedBit(kind, groupSize)));
}

std::vector<std::string> WorkingBoard::Cell::NakedGroupKeys() const {
    std::vector<std::string> keys;
    for (int kind = 0; kind < 3; ++kind)
        for (int g = 2; g <= 4; ++g)
            if (HasNakedGroupMark(static_cast<UnitKind>(kind), g))
                keys.push_back(std::string(UnitKindName(static_cast<UnitKind>(kind))) + "_" +
                               std::to_string(g) + "_" + ToString());
    std::sort(keys.begin(), keys.end());
    return keys;
}

// Building and geometry.

void WorkingBoard::Init(int newBoxRows, int newBoxCols) {
    if (newBoxRows == boxRows && newBoxCols == boxCols && !cellList.empty()) {
        Clear();  // same shape: the geometry and peer lists stand, only the state goes
        return;
    }
    boxRows = newBoxRows;
    boxCols = newBoxCols;
    size = boxRows * boxCols;
    // The board has boxCols boxes down and boxRows boxes across: 2 × 3 boxes give size 6, with 3
    // rows of 2 boxes.
    rBoxes = boxCols;
    cBoxes = boxRows;

    cellList.assign(static_cast<std::size_t>(size * size), Cell{});
    rowCells.assign(size, {});
    colCells.assign(size, {});
    boxCells.assign(size, {});
    Clear();

    // Every list's final length is known: reserving it spares the regrowth of hundreds of
    // small lists, which otherwise costs a creator as much as searching a 9 × 9 puzzle.
    for (int u = 0; u < size; ++u) {
        rowCells[u].reserve(size);
        colCells[u].reserve(size);
        boxCells[u].reserve(size);
    }
    const auto unitPeers = static_cast<std::size_t>(size - 1);
    // Box cells in the same row (boxCols - 1) or column (boxRows - 1) would count twice. On 9 × 9
    // this gives 3 * 8 - 4 = 20 peers.
    const auto allPeers = 3 * unitPeers - static_cast<std::size_t>(boxRows + boxCols - 2);
    for (Cell& cell : cellList) {
        cell.allSeenCells.reserve(allPeers);
        cell.rowSeenCells.reserve(unitPeers);
        cell.colSeenCells.reserve(unitPeers);
        cell.boxSeenCells.reserve(unitPeers);
    }
    for (int r = 0; r < size; ++r) {
        for (int c = 0; c < size; ++c) {
            Cell& cell = At(r, c);
            cell.row = r;
            cell.col = c;
            cell.boxIndex = GetBoxIndex(r, c);
            rowCells[r].push_back(r * size + c);
            colCells[c].push_back(r * size + c);
        }
    }
    for (int b = 0; b < size; ++b) {
        int top = 0;
        int left = 0;
        GetBoxRowCol(b, top, left);
        for (int i = 0; i < boxRows; ++i)
            for (int j = 0; j < boxCols; ++j) boxCells[b].push_back((top + i) * size + left + j);
    }
    for (int index = 0; index < CellCount(); ++index) {
        Cell& cell = cellList[index];
        for (int other : colCells[cell.col]) {
            if (other == index) continue;
            cell.allSeenCells.push_back(other);
            cell.colSeenCells.push_back(other);
        }
        for (int other : rowCells[cell.row]) {
            if (other == index) continue;
            cell.allSeenCells.push_back(other);
            cell.rowSeenCells.push_back(other);
        }
        for (int other : boxCells[cell.boxIndex]) {
            if (other == index) continue;
            cell.boxSeenCells.push_back(other);
            const Cell& peer = cellList[other];
            // Box cells that share the row or column were added by the loops above, so each peer
            // is listed once and the reserved length is exact.
            if (peer.row != cell.row && peer.col != cell.col) cell.allSeenCells.push_back(other);
        }
    }
}

// Drops the undo history, marks and snapshots along with the numbers, so results must be read
// before the next Init.
void WorkingBoard::Clear() {
    // Shifting a 64-bit value by 64 is undefined, so that size takes the full mask directly; size
    // 9 gives 512 - 1 = 511, bits 0 to 8.
    const NumberMask all = size >= 64 ? ~NumberMask{0} : Bit(size) - 1;
    for (Cell& cell : cellList) {
        cell.number = -1;
        cell.possibleNumbers = all;
        cell.possibleNumbersCount = size;
        cell.nakedGroups = 0;
    }
    // Padded with filled cells to whole blocks, so the scans need no tail.
    const int blocks = (size * size + ByteScan::kBlock - 1) / ByteScan::kBlock;
    // kFilled must be larger than any real count: the minimum scan then returns it only when no
    // open cell is left.
    openCounts.assign(static_cast<std::size_t>(blocks * ByteScan::kBlock), kFilled);
    std::fill_n(openCounts.begin(), size * size, static_cast<std::uint8_t>(size));
    boxNumbers.assign(size, 0);
    rowNumbers.assign(size, 0);
    colNumbers.assign(size, 0);
    for (auto& kind : hiddenGroupMarks)
        for (auto& marks : kind) marks = 0;
    pointingMarks.assign(size, 0);
    boxLineMarks[0].assign(size, 0);
    boxLineMarks[1].assign(size, 0);
    undoRecords.clear();
    batchStarts.clear();
    solvedState.clear();
    unSolvedState.clear();
}

// With 2 × 3 boxes, row 3 and column 4 give 1 * 2 + 1 = 3; GetBoxRowCol turns box 3 back into its
// top left cell, row 2 and column 3.
int WorkingBoard::GetBoxIndex(int row, int col) const {
    return (row / boxRows) * cBoxes + col / boxCols;
}

void WorkingBoard::GetBoxRowCol(int boxIndex, int& row, int& col) const {
    row = boxRows * (boxIndex / boxRows);
    col = (boxIndex % boxRows) * boxCols;
}

const std::vector<int>& WorkingBoard::UnitCells(UnitKind kind, int index) const {
    switch (kind) {
        case UnitKind::Row:
            return rowCells[index];
        case UnitKind::Col:
            return colCells[index];
        case UnitKind::Box:
            break;
    }
    return boxCells[index];
}

// Changes.

void WorkingBoard::SetNumber(int row, int col, int number) {
    SetNumberAt(row * size + col, number);
}

// Writes the number, then passes the change on to the units and peers; -1 empties the cell. Empty
// a cell before giving it a different number, since the placing branch does not take an old one
// out of the masks. The cell's own candidates are not touched, so they are there again when it is
// emptied.
void WorkingBoard::SetNumberAt(int index, int number) {
    Cell& cell = cellList[index];
    const int old = cell.number;
    if (old == number) return;
    SetCellNumber(index, number);
    if (number == -1) {
        // The masks must lose the number before the peers are visited, as AddFlag refuses a number
        // that a unit mask still holds.
        const NumberMask keep = ~Bit(old);
        boxNumbers[cell.boxIndex] &= keep;
        rowNumbers[cell.row] &= keep;
        colNumbers[cell.col] &= keep;
        for (int peer : cell.allSeenCells) AddFlag(peer, old);
    } else {
        const NumberMask bit = Bit(number);
        boxNumbers[cell.boxIndex] |= bit;
        rowNumbers[cell.row] |= bit;
        colNumbers[cell.col] |= bit;
        for (int peer : cell.allSeenCells) RemoveFlag(peer, number);
    }
}

void WorkingBoard::SetCellNumber(int index, int number) {
    Cell& cell = cellList[index];
    if (cell.number == number) return;
    CreateUndo(index, Undo::Type::CellNumber, cell.number);
    cell.number = number;
    SyncOpenCount(index);
}

void WorkingBoard::RemovePossibleNumber(int index, int number) { RemoveFlag(index, number); }

void WorkingBoard::AddPossibleNumber(int index, int number) { AddFlag(index, number); }

// Inline, for the loops over a cell's peers.
inline void WorkingBoard::RemoveFlag(int index, int number) {
    Cell& cell = cellList[index];
    const NumberMask bit = Bit(number);
    // Only a real change may be recorded: a record for a candidate that was already gone would
    // make EndUndo add it and raise the count.
    if (!(cell.possibleNumbers & bit)) return;
    CreateUndo(index, Undo::Type::RemovedPossibleNumber, number);
    cell.possibleNumbers &= ~bit;
    --cell.possibleNumbersCount;
    SyncOpenCount(index);
}

inline void WorkingBoard::AddFlag(int index, int number) {
    Cell& cell = cellList[index];
    const NumberMask bit = Bit(number);
    if (cell.possibleNumbers & bit) return;
    // The number may still be blocked from another side: after a 5 leaves row 0, a cell in that
    // row stays without 5 while its column or box holds one.
    if ((rowNumbers[cell.row] | colNumbers[cell.col] | boxNumbers[cell.boxIndex]) & bit) return;
    CreateUndo(index, Undo::Type::AddPossibleNumber, number);
    cell.possibleNumbers |= bit;
    ++cell.possibleNumbersCount;
    SyncOpenCount(index);
}

// Removes several candidates at once and tells whether any was there. With candidates 1, 4, 6 and
// numbers 4, 6, 8 the hit is 4 and 6, and the count drops from 3 to 1. No undo record is written,
// so EndUndo cannot bring them back.
SUDOKU_POPCOUNT_CLONES bool WorkingBoard::ClearPossibleNumbers(int index, NumberMask numbers) {
    Cell& cell = cellList[index];
    const NumberMask hit = cell.possibleNumbers & numbers;
    if (!hit) return false;
    cell.possibleNumbers &= ~hit;
    cell.possibleNumbersCount -= std::popcount(hit);
    SyncOpenCount(index);
    return true;
}

// The search's view.

int WorkingBoard::NextNakedSingle(int start) const {
    // An open cell with one candidate has the byte 1, while a filled cell has kFilled and is
    // passed over whatever its own mask holds.
    return ByteScan::FindByte(openCounts.data(), OpenCountWords(), start, 1);
}

// Returns 0 when some open cell has no candidate left, a dead end for the search, and -1 with an
// empty list when the board is full.
int WorkingBoard::FewestCandidateCells(std::vector<int>& cells) const {
    cells.clear();
    const std::uint8_t fewest =
        ByteScan::MinByte(openCounts.data(), static_cast<int>(openCounts.size()));
    if (fewest == kFilled) return -1;
    ByteScan::ForEachByte(openCounts.data(), OpenCountWords(), fewest,
                          [&cells](int index) { cells.push_back(index); });
    return fewest;
}

// Undo batches.

void WorkingBoard::EndUndo() {
    const std::size_t start = batchStarts.back();
    batchStarts.pop_back();
    // Records are undone oldest first, so a batch may change a given cell's number, or one of its
    // candidates, only once; otherwise a later record would overwrite the restored value.
    for (std::size_t i = start; i < undoRecords.size(); ++i) {
        const Record& undo = undoRecords[i];
        Cell& cell = cellList[undo.cell];
        switch (static_cast<Undo::Type>(undo.type)) {
            case Undo::Type::AddPossibleNumber:
                cell.possibleNumbers &= ~Bit(undo.number);
                --cell.possibleNumbersCount;
                break;
            case Undo::Type::RemovedPossibleNumber:
                cell.possibleNumbers |= Bit(undo.number);
                ++cell.possibleNumbersCount;
                break;
            case Undo::Type::CellNumber:
                if (undo.number == -1) {
                    // The cell was empty before, so the number to strike from the units is the
                    // current one, read before it is overwritten below.
                    const NumberMask keep = ~Bit(cell.number);
                    boxNumbers[cell.boxIndex] &= keep;
                    rowNumbers[cell.row] &= keep;
                    colNumbers[cell.col] &= keep;
                } else {
                    const NumberMask bit = Bit(undo.number);
                    boxNumbers[cell.boxIndex] |= bit;
                    rowNumbers[cell.row] |= bit;
                    colNumbers[cell.col] |= bit;
                }
                cell.number = undo.number;
                break;
        }
        SyncOpenCount(undo.cell);
    }
    undoRecords.resize(start);
}

// Keeps the board as it is and forgets how it got there; batches open until now must not be ended
// afterwards.
void WorkingBoard::ClearUndo() {
    undoRecords.clear();
    batchStarts.clear();
}

std::vector<WorkingBoard::Undo> WorkingBoard::UndoBatch(int batch) const {
    const std::size_t start = batchStarts[batch];
    // A batch ends where the next one starts, and the newest ends with the list: with starts 0 and
    // 7 and 12 records, batch 0 has records 0 to 6 and batch 1 has 7 to 11.
    const std::size_t end =
        batch + 1 < OpenUndoBatches() ? batchStarts[batch + 1] : undoRecords.size();
    std::vector<Undo> records;
    for (std::size_t i = start; i < end; ++i) {
        const Record& record = undoRecords[i];
        records.push_back(Undo{static_cast<Undo::Type>(record.type), record.cell / size,
                               record.cell % size, record.number});
    }
    return records;
}

// Snapshots.

void WorkingBoard::SetSolvedState() {
    solvedState.assign(size, std::vector<int>(size, -1));
    for (const Cell& cell : cellList) solvedState[cell.row][cell.col] = cell.number;
}

void WorkingBoard::SetUnSolvedState() {
    unSolvedState.assign(size, std::vector<int>(size, -1));
    for (const Cell& cell : cellList) unSolvedState[cell.row][cell.col] = cell.number;
}

// Marks.

bool WorkingBoard::HasHiddenGroupMark(UnitKind kind, int groupSize, int number) const {
    // Group sizes 2 to 4 use slots 0 to 2. No unit index is part of the mark, so it holds for the
    // whole board.
    return (hiddenGroupMarks[static_cast<int>(kind)][groupSize - 2] >> number) & 1u;
}

void WorkingBoard::AddHiddenGroupMark(UnitKind kind, int groupSize, int number) {
    hiddenGroupMarks[static_cast<int>(kind)][groupSize - 2] |= Bit(number);
}

bool WorkingBoard::HasPointingMark(int box, int number) const {
    return (pointingMarks[box] >> number) & 1u;
}

void WorkingBoard::AddPointingMark(int box, int number) { pointingMarks[box] |= Bit(number); }

bool WorkingBoard::HasBoxLineMark(UnitKind line, int index, int number) const {
    // The comparison serves as the index: 1 for columns, 0 for rows.
    return (boxLineMarks[line == UnitKind::Col][index] >> number) & 1u;
}

void WorkingBoard::AddBoxLineMark(UnitKind line, int index, int number) {
    boxLineMarks[line == UnitKind::Col][index] |= Bit(number);
}

std::vector<std::string> WorkingBoard::MarkedKeys() const {
    std::vector<std::string> keys;
    auto add = [&keys](const std::string& prefix, NumberMask numbers) {
        for (; numbers; numbers &= numbers - 1)
            keys.push_back(prefix + std::to_string(std::countr_zero(numbers)));
    };
    for (int kind = 0; kind < 3; ++kind)
        for (int g = 2; g <= 4; ++g)
            add(std::string(UnitKindName(static_cast<UnitKind>(kind))) + "_" + std::to_string(g) +
                    "_",
                hiddenGroupMarks[kind][g - 2]);
    for (int b = 0; b < size; ++b) add("pp_" + std::to_string(b) + "_", pointingMarks[b]);
    for (int i = 0; i < size; ++i) {
        add("blr_row_" + std::to_string(i) + "_", boxLineMarks[0][i]);
        add("blr_col_" + std::to_string(i) + "_", boxLineMarks[1][i]);
    }
    // Sorted as text, so keys starting with pp_10_ come before those starting with pp_2_.
    std::sort(keys.begin(), keys.end());
    return keys;
}

// Text.

std::string WorkingBoard::GetNumberPrintStr(int number) const {
    if (UseLettersInsteadOfNumbers) return std::string(1, static_cast<char>('A' + number));
    return std::to_string(number + 1);
}

std::string WorkingBoard::ToString() const {
    std::string text;
    for (int r = 0; r < size; ++r) {
        if (r > 0) {
            text += '\n';
            if (r % boxRows == 0) text += '\n';
        }
        for (int c = 0; c < size; ++c) {
            if (c > 0 && c % boxCols == 0) text += ' ';
            const Cell& cell = At(r, c);
            text += cell.HasNumber() ? GetNumberPrintStr(cell.number) : "_";
        }
    }
    text += "\n\n";
    // The candidates of the open cells follow, with 0-based positions but 1-based numbers:
    // candidates 1 and 6 at row 0, column 3 print as 0,3 | 2_7.
    for (int r = 0; r < size; ++r) {
        if (r > 0) text += '\n';
        for (int c = 0; c < size; ++c) {
            const Cell& cell = At(r, c);
            if (cell.HasNumber()) continue;
            text += cell.ToString() + " | " + JoinNumbers(cell.possibleNumbers, "_", 1) + "\n";
        }
    }
    return text;
}

// A row or col of -1 stands for all, so -1 and 4 print column 4. Filled cells are printed too,
// with the candidates they still carry.
void WorkingBoard::PrintPossibleNumbers(int row, int col) const {
    for (int r = 0; r < size; ++r) {
        if (row != -1 && r != row) continue;
        for (int c = 0; c < size; ++c) {
            if (col != -1 && c != col) continue;
            std::string numbers;
            for (NumberMask m = At(r, c).possibleNumbers; m; m &= m - 1) {
                if (!numbers.empty()) numbers += ",";
                numbers += GetNumberPrintStr(std::countr_zero(m));
            }
            Log::Info("r:" + std::to_string(r) + ",c:" + std::to_string(c) + " " + numbers);
        }
    }
}

}  // namespace Fenwold::Sudoku
