#pragma once
// The grid the creator and the strategy solver work on: each cell's number and candidate
// flags, the numbers placed in each row, column and box, ready-made peer lists, nested undo
// batches for the backtracking search, the two snapshots that are the creator's output and
// a text form for log messages. Numbers are 0-based; -1 is an empty cell.
//
// Candidates and unit sets are bit masks (bit n: number n), so a board is at most 64 × 64.
// The marks of strategy finds are kept as bit masks too; MarkedKeys and NakedGroupKeys give
// their text keys. Beside the cells the board keeps each empty cell's candidate count in
// one byte array, so the search finds singles and its fewest-candidate cells without
// walking the cells themselves.

#include <cstdint>
#include <string>
#include <vector>

namespace Fenwold::Sudoku {

using NumberMask = std::uint64_t;
using Grid = std::vector<std::vector<int>>;  // [row][col]

// The three kinds of unit, as the marks and log texts name them.
enum class UnitKind : int { Row = 0, Col = 1, Box = 2 };
const char* UnitKindName(UnitKind kind);  // "row", "col", "box"

class WorkingBoard {
public:
    static constexpr int kMaxSize = 64;

    struct Cell {
        int row = 0;
        int col = 0;
        int boxIndex = 0;
        int number = -1;
        NumberMask possibleNumbers = 0;  // candidate flags
        int possibleNumbersCount = 0;    // set flags, kept in step with possibleNumbers
        // Peers as indexes into the board's cells (row * size + col).
        std::vector<int> allSeenCells;  // column, then row, then the rest of the box
        std::vector<int> rowSeenCells;  // left to right
        std::vector<int> colSeenCells;  // top to bottom
        std::vector<int> boxSeenCells;  // row by row
        // Naked groups this cell was found in: bit kind * 3 + (groupSize - 2).
        std::uint16_t nakedGroups = 0;

        bool HasNumber() const { return number != -1; }
        bool IsPossible(int n) const { return (possibleNumbers >> n) & 1u; }
        std::vector<int> PossibleNumbers() const;  // ascending
        std::string PossibleNumbersStr() const;    // 0-based, joined by "_"
        std::string ToString() const;              // "row,col"
        bool HasNakedGroupMark(UnitKind kind, int groupSize) const;
        void AddNakedGroupMark(UnitKind kind, int groupSize);
        std::vector<std::string> NakedGroupKeys() const;  // "row_2_3,4"
    };

    struct Undo {
        enum class Type : int { CellNumber = 0, RemovedPossibleNumber = 1, AddPossibleNumber = 2 };
        Type type = Type::CellNumber;
        int row = 0;
        int col = 0;
        int number = -1;  // CellNumber: the number before; else the candidate that changed
    };

    bool UseLettersInsteadOfNumbers = false;

    // Building and geometry.
    void Init(int boxRows, int boxCols);  // an empty board of that shape
    int Size() const { return size; }
    int BoxRows() const { return boxRows; }
    int BoxCols() const { return boxCols; }
    int RBoxes() const { return rBoxes; }
    int CBoxes() const { return cBoxes; }
    int GetBoxIndex(int row, int col) const;
    void GetBoxRowCol(int boxIndex, int& row, int& col) const;

    // Cells and units; unit lists hold cell indexes in the board's order.
    int CellCount() const { return static_cast<int>(cellList.size()); }
    Cell& At(int row, int col) { return cellList[row * size + col]; }
    const Cell& At(int row, int col) const { return cellList[row * size + col]; }
    Cell& CellAt(int index) { return cellList[index]; }
    const Cell& CellAt(int index) const { return cellList[index]; }
    const std::vector<int>& RowCells(int row) const { return rowCells[row]; }
    const std::vector<int>& ColCells(int col) const { return colCells[col]; }
    const std::vector<int>& BoxCells(int box) const { return boxCells[box]; }
    const std::vector<int>& UnitCells(UnitKind kind, int index) const;
    NumberMask RowNumbers(int row) const { return rowNumbers[row]; }
    NumberMask ColNumbers(int col) const { return colNumbers[col]; }
    NumberMask BoxNumbers(int box) const { return boxNumbers[box]; }

    // Changes. Callers only take a cell from empty to a number or back: replacing one
    // number by another would leave the old one in the unit sets and the peers' flags.
    void SetNumber(int row, int col, int number);
    void RemoveNumber(int row, int col) { SetNumber(row, col, -1); }
    void SetNumberAt(int index, int number);
    // Clears or sets one flag directly, recorded in the open batch like any other change.
    void RemovePossibleNumber(int index, int number);
    void AddPossibleNumber(int index, int number);
    // Clears the given flags of one cell without recording anything (the strategy
    // solver's eliminations; grading runs with no batch open). True when any was set.
    bool ClearPossibleNumbers(int index, NumberMask numbers);

    // The search's view. The first empty cell from start on (scan order) with exactly one
    // candidate, or -1. The fewest candidates of any empty cell, with those cells in scan
    // order in cells; -1 and no cells when every cell holds a number.
    int NextNakedSingle(int start) const;
    int FewestCandidateCells(std::vector<int>& cells) const;
    // [cell]: the candidate count of an empty cell, kFilled for a filled one; padded with
    // kFilled to whole blocks of ByteScan::kBlock bytes.
    const std::vector<std::uint8_t>& OpenCounts() const { return openCounts; }
    static constexpr std::uint8_t kFilled = 0xFF;

    // Undo batches.
    void BeginUndo() { batchStarts.push_back(undoRecords.size()); }
    void EndUndo();  // takes back the newest batch; needs one open
    void ClearUndo();
    int OpenUndoBatches() const { return static_cast<int>(batchStarts.size()); }
    std::vector<Undo> UndoBatch(int batch) const;  // 0: the oldest open batch

    // Snapshots.
    void SetSolvedState();
    void SetUnSolvedState();
    Grid solvedState;
    Grid unSolvedState;

    // Marks of strategy finds, for the life of the board.
    bool HasHiddenGroupMark(UnitKind kind, int groupSize, int number) const;
    void AddHiddenGroupMark(UnitKind kind, int groupSize, int number);
    bool HasPointingMark(int box, int number) const;
    void AddPointingMark(int box, int number);
    bool HasBoxLineMark(UnitKind line, int index, int number) const;
    void AddBoxLineMark(UnitKind line, int index, int number);
    std::vector<std::string> MarkedKeys() const;  // "row_2_4", "pp_3_4", "blr_row_2_5", sorted

    // Text.
    std::string ToString() const;
    std::string GetNumberPrintStr(int number) const;
    void PrintPossibleNumbers(int row, int col) const;  // -1: every row / column

private:
    // One recorded change, packed: the open batches of a deep search hold many.
    struct Record {
        std::uint16_t cell = 0;  // row * size + col
        std::uint8_t type = 0;   // Undo::Type
        std::int8_t number = -1;
    };

    static Record MakeRecord(int index, Undo::Type type, int number) {
        return Record{static_cast<std::uint16_t>(index), static_cast<std::uint8_t>(type),
                      static_cast<std::int8_t>(number)};
    }
    void Clear();  // every cell empty with every candidate, no marks, no batches
    void SetCellNumber(int index, int number);
    void RemoveFlag(int index, int number);
    void AddFlag(int index, int number);
    void CreateUndo(int index, Undo::Type type, int number) {
        if (!batchStarts.empty()) undoRecords.push_back(MakeRecord(index, type, number));
    }
    int OpenCountWords() const { return static_cast<int>(openCounts.size() / 8); }
    void SyncOpenCount(int index) {
        const Cell& cell = cellList[index];
        openCounts[index] =
            cell.number == -1 ? static_cast<std::uint8_t>(cell.possibleNumbersCount) : kFilled;
    }

    int size = 0;
    int boxRows = 0;
    int boxCols = 0;
    int rBoxes = 0;
    int cBoxes = 0;
    std::vector<Cell> cellList;  // row * size + col
    std::vector<std::vector<int>> rowCells;
    std::vector<std::vector<int>> colCells;
    std::vector<std::vector<int>> boxCells;
    std::vector<NumberMask> boxNumbers;
    std::vector<NumberMask> rowNumbers;
    std::vector<NumberMask> colNumbers;
    NumberMask hiddenGroupMarks[3][3] = {};   // [kind][groupSize - 2]
    std::vector<NumberMask> pointingMarks;    // [box]
    std::vector<NumberMask> boxLineMarks[2];  // [row or col][index]
    std::vector<std::uint8_t> openCounts;     // see OpenCounts
    std::vector<Record> undoRecords;          // all open batches, oldest first
    std::vector<std::size_t> batchStarts;     // where each open batch begins
};

}  // namespace Fenwold::Sudoku
