/*
 * Drives a board through placing, emptying and undoing numbers, and checks that cell numbers,
 * candidate flags, candidate counts and the number sets of rows, columns and boxes stay in step.
 * Numbers are zero-based inside the board, with -1 for an empty cell, and a cell is addressed by
 * row and column or by the single index row * size + column. The undo tests take the whole state
 * with Capture before and after, so one stale flag or count anywhere fails them. The rest pins
 * down box geometry, peer order, text output and mark keys.
 */
#include "creator/working_board.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"

namespace Fenwold::Sudoku {
namespace {

// Everything a change can touch, for before/after comparisons.
struct BoardState {
    std::vector<int> numbers;
    std::vector<NumberMask> flags;
    std::vector<int> counts;
    std::vector<NumberMask> units;

    bool operator==(const BoardState&) const = default;
};

// Relies on a board having as many rows, columns and boxes as its size, so one loop covers all
// three. A 6 × 6 board gives 36 entries in each cell vector and 18 in units.
BoardState Capture(const WorkingBoard& board) {
    BoardState s;
    for (int i = 0; i < board.CellCount(); ++i) {
        s.numbers.push_back(board.CellAt(i).number);
        s.flags.push_back(board.CellAt(i).possibleNumbers);
        s.counts.push_back(board.CellAt(i).possibleNumbersCount);
    }
    for (int u = 0; u < board.Size(); ++u) {
        s.units.push_back(board.RowNumbers(u));
        s.units.push_back(board.ColNumbers(u));
        s.units.push_back(board.BoxNumbers(u));
    }
    return s;
}

WorkingBoard Board(int boxRows, int boxCols) {
    WorkingBoard board;
    board.Init(boxRows, boxCols);
    return board;
}

// Boxes are two rows tall and three columns wide, so two stand side by side and three on top of
// each other. Cell (2,3) lies in the second box row and second box column: 1 * 2 + 1 = box 3.
TEST(WorkingBoard, BoxGeometryOfASixBySixBoard) {
    WorkingBoard board = Board(2, 3);
    EXPECT_EQ(board.Size(), 6);
    EXPECT_EQ(board.CBoxes(), 2);
    EXPECT_EQ(board.RBoxes(), 3);
    EXPECT_EQ(board.GetBoxIndex(2, 3), 3);
    // Starting at -1, which is no valid position, shows that the call really writes both.
    int row = -1;
    int col = -1;
    board.GetBoxRowCol(3, row, col);
    EXPECT_EQ(row, 2);
    EXPECT_EQ(col, 3);
    const std::vector<int> box3 = {2 * 6 + 3, 2 * 6 + 4, 2 * 6 + 5,
                                   3 * 6 + 3, 3 * 6 + 4, 3 * 6 + 5};
    EXPECT_EQ(board.BoxCells(3), box3);
}

TEST(WorkingBoard, PeerListsComeColumnThenRowThenTheRestOfTheBox) {
    WorkingBoard board = Board(3, 3);
    const auto& cell = board.At(4, 4);
    // 8 in the column, 8 in the row and the 4 box cells that are in neither: each peer is listed
    // once.
    ASSERT_EQ(cell.allSeenCells.size(), 20u);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(board.CellAt(cell.allSeenCells[i]).col, 4);
    for (int i = 8; i < 16; ++i) EXPECT_EQ(board.CellAt(cell.allSeenCells[i]).row, 4);
    const std::vector<int> rest(cell.allSeenCells.begin() + 16, cell.allSeenCells.end());
    EXPECT_EQ(rest, (std::vector<int>{3 * 9 + 3, 3 * 9 + 5, 5 * 9 + 3, 5 * 9 + 5}));
    EXPECT_EQ(cell.rowSeenCells.size(), 8u);
    EXPECT_EQ(cell.colSeenCells.front(), 4);  // top to bottom
    // Unlike the tail of allSeenCells, the box list also holds the box cells that share the row or
    // column, hence 8 and not 4.
    EXPECT_EQ(cell.boxSeenCells.size(), 8u);
    EXPECT_EQ(cell.ToString(), "4,4");
}

TEST(WorkingBoard, SettingTheSameNumberOrEmptyingAnEmptyCellRecordsNothing) {
    WorkingBoard board = Board(3, 3);
    board.SetNumber(0, 0, 4);
    const BoardState before = Capture(board);
    board.BeginUndo();
    board.SetNumber(0, 0, 4);
    board.RemoveNumber(5, 5);
    EXPECT_TRUE(board.UndoBatch(0).empty());
    EXPECT_EQ(Capture(board), before);
}

TEST(WorkingBoard, PlacingClearsTheNumberFromEveryPeerButNotFromTheCellItself) {
    WorkingBoard board = Board(3, 3);
    board.RemovePossibleNumber(0, 2);  // (0,0) loses 2 itself; it must keep that as it is
    board.SetNumber(4, 4, 2);
    const auto& cell = board.At(4, 4);
    // The placed cell keeps its own candidates, so all 9 are still there; only its peers drop to
    // 8.
    EXPECT_TRUE(cell.IsPossible(2));
    EXPECT_EQ(cell.possibleNumbersCount, 9);
    for (int peer : cell.allSeenCells) {
        EXPECT_FALSE(board.CellAt(peer).IsPossible(2));
        EXPECT_EQ(board.CellAt(peer).possibleNumbersCount, 8);
    }
    EXPECT_TRUE(board.At(0, 0).IsPossible(2) == false && board.At(0, 0).possibleNumbersCount == 8);
    EXPECT_TRUE(board.At(0, 1).IsPossible(2));  // not a peer
    // Bit n stands for number n, so a unit holding only 2 has the mask 4.
    EXPECT_EQ(board.RowNumbers(4), NumberMask{1} << 2);
    EXPECT_EQ(board.ColNumbers(4), NumberMask{1} << 2);
    EXPECT_EQ(board.BoxNumbers(4), NumberMask{1} << 2);
}

TEST(WorkingBoard, EmptyingGivesTheNumberBackOnlyWhereNoUnitStillHoldsIt) {
    WorkingBoard board = Board(3, 3);
    board.SetNumber(0, 0, 6);
    board.SetNumber(4, 1, 6);  // also holds 6 in column 1 and in box 3
    board.RemoveNumber(0, 0);
    EXPECT_EQ(board.At(0, 0).number, -1);
    EXPECT_TRUE(board.At(0, 5).IsPossible(6));   // row 0 is free of 6 again
    EXPECT_TRUE(board.At(2, 2).IsPossible(6));   // box 0 too
    // (0,1) shares row 0 and box 0 with the emptied cell, and both are free of 6 again. Giving 6
    // back to every peer of (0,0) without looking at the peer's other units would wrongly allow it
    // here.
    EXPECT_FALSE(board.At(0, 1).IsPossible(6));  // column 1 still holds 6
    EXPECT_FALSE(board.At(3, 0).IsPossible(6));  // box 3 still holds 6
    EXPECT_EQ(board.RowNumbers(0), 0u);
}

TEST(WorkingBoard, EndUndoRestoresNumbersUnitSetsFlagsAndCountsExactly) {
    WorkingBoard board = Board(2, 3);
    board.SetNumber(0, 0, 1);  // no batch open: kept through the EndUndo below
    const BoardState before = Capture(board);
    board.BeginUndo();
    board.SetNumber(1, 4, 3);
    board.SetNumber(5, 5, 0);
    // Empties a number placed before the batch began, so the undo has to put a number back as well
    // as take some away.
    board.RemoveNumber(0, 0);
    // The first argument is a cell index: 20 is row 3, column 2 on this board.
    board.RemovePossibleNumber(20, 5);
    EXPECT_NE(Capture(board), before);
    board.EndUndo();
    EXPECT_EQ(Capture(board), before);
    EXPECT_EQ(board.At(0, 0).number, 1);
    EXPECT_EQ(board.OpenUndoBatches(), 0);
}

TEST(WorkingBoard, NestedBatchesUndoOneLevelAtATimeAndClearUndoKeepsEverything) {
    WorkingBoard board = Board(2, 2);
    board.BeginUndo();
    board.SetNumber(0, 0, 0);
    const BoardState outer = Capture(board);
    board.BeginUndo();
    board.SetNumber(3, 3, 1);
    // Batches count from the outermost, so 1 is the inner one. The auto makes a copy, which stays
    // valid after EndUndo closes the batch.
    const auto inner = board.UndoBatch(1);
    ASSERT_FALSE(inner.empty());
    EXPECT_EQ(inner[0].type, WorkingBoard::Undo::Type::CellNumber);
    // A record holds the value from before the change: the cell was empty.
    EXPECT_EQ(inner[0].number, -1);
    board.EndUndo();
    EXPECT_EQ(Capture(board), outer);
    // Closes the batch by forgetting its records, not by applying them, so the number at (0,0)
    // stays.
    board.ClearUndo();
    EXPECT_EQ(board.OpenUndoBatches(), 0);
    EXPECT_EQ(Capture(board), outer);
}

// Builds the expected text: the grid with a gap between boxes, then one candidate line per cell
// with an empty line between rows. Coordinates are zero-based while candidates are printed from 1.
std::string NewNineByNineText() {
    std::string text;
    for (int r = 0; r < 9; ++r) {
        if (r > 0) text += r % 3 == 0 ? "\n\n" : "\n";
        text += "___ ___ ___";
    }
    text += "\n\n";
    for (int r = 0; r < 9; ++r) {
        if (r > 0) text += "\n";
        for (int c = 0; c < 9; ++c)
            text += std::to_string(r) + "," + std::to_string(c) + " | 1_2_3_4_5_6_7_8_9\n";
    }
    return text;
}

TEST(WorkingBoard, TextFormOfANewBoard) { EXPECT_EQ(Board(3, 3).ToString(), NewNineByNineText()); }

TEST(WorkingBoard, TextFormPrintsNumbersOneBasedOrAsLettersAndListsCandidatesOfEmptyCells) {
    WorkingBoard board = Board(2, 1);  // boxes two rows tall, one column wide
    // Number 1 prints as 2. It leaves (0,1) through the row and (1,0) through the column, so both
    // keep only number 0, printed as 1; (1,1) sees neither and keeps both.
    board.SetNumber(0, 0, 1);
    EXPECT_EQ(board.ToString(), "2 _\n_ _\n\n0,1 | 1\n\n1,0 | 1\n1,1 | 1_2\n");
    // Letters change only the grid; the candidate lists keep their digits.
    board.UseLettersInsteadOfNumbers = true;
    EXPECT_EQ(board.ToString(), "B _\n_ _\n\n0,1 | 1\n\n1,0 | 1\n1,1 | 1_2\n");
    // The cell's own string is zero-based, unlike the board's text, which adds one.
    EXPECT_EQ(board.At(1, 1).PossibleNumbersStr(), "0_1");
    EXPECT_EQ(board.At(0, 1).PossibleNumbers(), std::vector<int>{0});
    WorkingBoard flat = Board(1, 2);  // a row of boxes: an empty line after every row
    flat.SetNumber(0, 0, 1);
    EXPECT_EQ(flat.ToString(), "2_\n\n__\n\n0,1 | 1\n\n1,0 | 1\n1,1 | 1_2\n");
}

TEST(WorkingBoard, PrintPossibleNumbersLogsEverySelectedCell) {
    WorkingBoard board = Board(1, 2);
    board.SetNumber(0, 0, 1);
    LogCapture capture;
    // A row of -1 selects every row, so this logs column 1 of both rows. The call after it names
    // one cell, which is logged with its candidates although it already holds a number.
    board.PrintPossibleNumbers(-1, 1);
    board.PrintPossibleNumbers(0, 0);
    std::vector<std::string> texts;
    for (const auto& m : capture.Messages()) texts.push_back(m.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"r:0,c:1 1", "r:1,c:1 1,2", "r:0,c:0 1,2"}));
}

TEST(WorkingBoard, SnapshotsAndMarkKeys) {
    WorkingBoard board = Board(2, 2);
    board.SetNumber(1, 2, 3);
    // Each snapshot keeps the numbers of its own moment: (0,0) is filled between the two, so only
    // the second one has it.
    board.SetSolvedState();
    board.SetNumber(0, 0, 0);
    board.SetUnSolvedState();
    EXPECT_EQ(board.solvedState[1][2], 3);
    EXPECT_EQ(board.solvedState[0][0], -1);
    EXPECT_EQ(board.unSolvedState[0][0], 0);
    board.AddHiddenGroupMark(UnitKind::Col, 3, 2);
    board.AddPointingMark(3, 1);
    board.AddBoxLineMark(UnitKind::Row, 2, 0);
    board.AddBoxLineMark(UnitKind::Col, 1, 3);
    // The keys come back in alphabetical order, not in the order the marks were added.
    EXPECT_EQ(board.MarkedKeys(),
              (std::vector<std::string>{"blr_col_1_3", "blr_row_2_0", "col_3_2", "pp_3_1"}));
    // The key joins the unit kind, the number and the cell's own row and column.
    board.At(0, 1).AddNakedGroupMark(UnitKind::Box, 2);
    EXPECT_EQ(board.At(0, 1).NakedGroupKeys(), std::vector<std::string>{"box_2_0,1"});
}

}  // namespace
}  // namespace Fenwold::Sudoku
