/*
 * Checks the creator's solving techniques one at a time, each on a board prepared for it. A test
 * calls Make for an open board, removes candidates with Keep and Drop until the wanted pattern
 * stands, then calls one finder directly. It judges the result by the returned count, the
 * candidates left, the marks on the board and the captured log. Marks stay on the board between
 * calls, which is why several tests call the same finder twice.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "creator/sudoku_creator_worker.h"
#include "engine/log.h"

namespace Fenwold::Sudoku {
namespace {

// A creator on a fresh empty board whose candidates the tests carve by hand.
class Solver : public ::testing::Test {
protected:
    // The box shape and seed are set before CreateRandom and Init use them. A test may call this
    // again to start over on a new board.
    void Make(int boxRows, int boxCols, int seed = 1) {
        creator.BoxRows = boxRows;
        creator.BoxCols = boxCols;
        creator.Seed = seed;
        creator.CreateRandom();
        creator.Init();
    }
    WorkingBoard& Board() { return creator.workingBoard; }
    int Index(int r, int c) { return r * Board().Size() + c; }
    // Leaves only the given candidates in (r, c).
    void Keep(int r, int c, std::set<int> numbers) {
        for (int n = 0; n < Board().Size(); ++n)
            if (!numbers.count(n)) Board().RemovePossibleNumber(Index(r, c), n);
    }
    void Drop(int r, int c, int n) { Board().RemovePossibleNumber(Index(r, c), n); }
    bool Has(int r, int c, int n) { return Board().At(r, c).IsPossible(n); }

    SudokuCreatorWorker creator;
};

TEST_F(Solver, NakedSinglesPlaceTheFirstOfTwoRivalsAndSkipTheSecond) {
    Make(3, 3);
    Keep(0, 3, {5});
    Keep(0, 7, {5});
    EXPECT_EQ(creator.FindNakedSingles(false), 1);
    // Placing 5 at (0,3) takes it from (0,7), its rival in the row. That cell is left with no
    // candidate, so neither this pass nor the next one fills it.
    EXPECT_EQ(Board().At(0, 3).number, 5);
    EXPECT_EQ(Board().At(0, 7).number, -1);
    EXPECT_EQ(Board().At(0, 7).possibleNumbersCount, 0);
    EXPECT_EQ(creator.FindNakedSingles(false), 0);
}

TEST_F(Solver, NakedSinglesReachLaterCellsInTheSamePassButNotEarlierOnes) {
    Make(3, 3);
    Keep(4, 4, {1, 2});  // becomes single when (5,5) takes 2: before it in scan order
    Keep(5, 5, {2});
    Keep(8, 5, {2, 7});  // becomes single after (5,5): after it in scan order
    LogCapture capture;
    EXPECT_EQ(creator.FindNakedSingles(true), 2);
    EXPECT_EQ(Board().At(8, 5).number, 7);
    EXPECT_EQ(Board().At(4, 4).number, -1);
    // (4,4) shares a box with (5,5) and lost 2, but the scan had already gone by, so it waits with
    // its one candidate for another call.
    EXPECT_EQ(Board().At(4, 4).possibleNumbersCount, 1);
    EXPECT_EQ(capture.Messages().size(), 2u);
    EXPECT_TRUE(capture.ContainsPart("NAKED SINGLE at 5,5\n"));
}

TEST_F(Solver, HiddenSingleInAColumnWhenTheRowHasNone) {
    Make(3, 3);
    // Row 6 and its box still have several places for 8, so only the scan of column 2 can find
    // this single.
    for (int r = 0; r < 9; ++r)
        if (r != 6) Drop(r, 2, 8);
    LogCapture capture;
    creator.printVerboseLogs = true;
    EXPECT_EQ(creator.FindHiddenSingles(), 1);
    EXPECT_EQ(Board().At(6, 2).number, 8);
    ASSERT_EQ(capture.Messages().size(), 1u);
    EXPECT_EQ(capture.Messages()[0].text, "HIDDEN SINGLE at 6,2\n" + Board().ToString());
}

TEST_F(Solver, HiddenSinglesIgnoreTheFlagsOfFilledCells) {
    Make(2, 2);
    // Row 0: (0,1) is filled with 0 but keeps candidate 3; (0,2) and (0,3) lose 3.
    Board().SetNumber(0, 1, 0);
    Drop(0, 2, 3);
    Drop(0, 3, 3);
    ASSERT_TRUE(Has(0, 1, 3));
    // Only a lower bound, because the same call may place further singles.
    EXPECT_GE(creator.FindHiddenSingles(), 1);
    EXPECT_EQ(Board().At(0, 0).number, 3);
}

TEST_F(Solver, AUselessNakedPairIsMarkedAndHidesAUsefulOneUntilTheNextCall) {
    Make(3, 3);
    Keep(0, 0, {0, 1});
    Keep(0, 1, {0, 1});
    // Row 0 and box 0 lose 0 and 1 outside the pair beforehand, so the pair has nothing left to
    // remove.
    for (int c = 2; c < 9; ++c) {
        Drop(0, c, 0);
        Drop(0, c, 1);
    }
    for (int r = 1; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            Drop(r, c, 0);
            Drop(r, c, 1);
        }
    Keep(0, 5, {2, 3});
    Keep(0, 6, {2, 3});
    // The first call stops at the pair on 0 and 1 and only marks it. With that mark in place, the
    // second call goes on to the pair on 2 and 3.
    EXPECT_EQ(creator.FindNakedGroups(2), 0);
    EXPECT_EQ(Board().At(0, 0).NakedGroupKeys(),
              (std::vector<std::string>{"box_2_0,0", "row_2_0,0"}));
    EXPECT_TRUE(Has(0, 8, 2));
    creator.printVerboseLogs = true;
    LogCapture capture;
    EXPECT_EQ(creator.FindNakedGroups(2), 1);
    EXPECT_FALSE(Has(0, 8, 2));
    EXPECT_FALSE(Has(0, 2, 3));
    // (0,5) and (0,6) lie in different boxes, so only their row is cleaned and the box neighbour
    // (1,5) keeps its 2.
    EXPECT_TRUE(Has(1, 5, 2));
    ASSERT_EQ(capture.Messages().size(), 1u);
    // The group's cells are listed last found first.
    EXPECT_EQ(capture.Messages()[0].text,
              "NAKED GROUP row at of size 2 at cells [0,6] [0,5]\n" + Board().ToString());
}

TEST_F(Solver, ACellWithOneCandidateCanCompleteANakedPair) {
    Make(3, 3);
    // {4} and {4,6} together hold two numbers in two cells, which is all a naked pair needs. The
    // other seven cells of the row lose both numbers.
    Keep(3, 1, {4});
    Keep(3, 7, {4, 6});
    EXPECT_EQ(creator.FindNakedGroups(2), 1);
    for (int c : {0, 2, 3, 4, 5, 6, 8}) {
        EXPECT_FALSE(Has(3, c, 4));
        EXPECT_FALSE(Has(3, c, 6));
    }
    EXPECT_TRUE(Has(3, 7, 6));
}

TEST_F(Solver, NakedTripleWithCandidatesSpreadOverItsCells) {
    Make(3, 3);
    Keep(2, 0, {1, 2});
    Keep(2, 4, {2, 3});
    Keep(2, 8, {1, 3});
    // Any two of these cells together hold 1, 2 and 3, one number too many for a pair. Only the
    // three cells together match their count of numbers.
    EXPECT_EQ(creator.FindNakedGroups(2), 0);
    EXPECT_EQ(creator.FindNakedGroups(3), 1);
    EXPECT_FALSE(Has(2, 1, 1));
    EXPECT_FALSE(Has(2, 5, 3));
    EXPECT_TRUE(Has(2, 5, 4));
}

TEST_F(Solver, AHiddenPairNumberIsNeverUsedForAnotherHiddenPairOfTheSameUnitKind) {
    // Row 5 alone: 0 and 2 only in (5,0) and (5,1) is a hidden pair.
    auto carveRow5 = [this] {
        for (int c = 2; c < 9; ++c) {
            Drop(5, c, 0);
            Drop(5, c, 2);
        }
    };
    Make(3, 3);
    carveRow5();
    EXPECT_EQ(creator.FindHiddenGroups(2), 1);
    EXPECT_EQ(Board().At(5, 0).PossibleNumbers(), (std::vector<int>{0, 2}));

    // With row 0 found first (0 and 1 in (0,0) and (0,1)), the mark on 0 hides row 5's pair.
    Make(3, 3);
    for (int c = 2; c < 9; ++c) {
        Drop(0, c, 0);
        Drop(0, c, 1);
    }
    carveRow5();
    creator.printVerboseLogs = true;
    LogCapture capture;
    EXPECT_EQ(creator.FindHiddenGroups(2), 1);
    EXPECT_EQ(Board().At(0, 0).PossibleNumbers(), (std::vector<int>{0, 1}));
    EXPECT_EQ(Board().At(5, 0).possibleNumbersCount, 9);
    // The marks hold the unit kind, the group size and the number, but not which row. The mark for
    // 0 made in row 0 therefore also blocks 0 in row 5.
    EXPECT_EQ(Board().MarkedKeys(), (std::vector<std::string>{"row_2_0", "row_2_1"}));
    EXPECT_EQ(creator.FindHiddenGroups(2), 0);
    EXPECT_EQ(Board().At(5, 0).possibleNumbersCount, 9);
    ASSERT_EQ(capture.Messages().size(), 1u);
    EXPECT_EQ(capture.Messages()[0].text,
              "HIDDEN GROUP in row of size 2 at cells [0,0] [0,1]\n" + Board().ToString());
}

TEST_F(Solver, ALoneCandidateInABoxPointsAlongItsRowOnly) {
    Make(3, 3);
    // Only (1,1) keeps 4 in box 0, so it could point along row 1 or column 1. The row is taken,
    // and the mark on box 0 and number 4 then keeps the second call from using the column.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (r != 1 || c != 1) Drop(r, c, 4);
    creator.printVerboseLogs = true;
    LogCapture capture;
    EXPECT_EQ(creator.FindPointingPairs(), 1);
    EXPECT_FALSE(Has(1, 5, 4));
    EXPECT_TRUE(Has(5, 1, 4));
    EXPECT_EQ(Board().MarkedKeys(), std::vector<std::string>{"pp_0_4"});
    EXPECT_EQ(creator.FindPointingPairs(), 0);
    EXPECT_TRUE(Has(5, 1, 4));
    ASSERT_EQ(capture.Messages().size(), 1u);
    EXPECT_EQ(capture.Messages()[0].text,
              "POINTING PAIR/TRIPLE in box 0 in row 1 for number 4, cells are: [1,1]\n" +
                  Board().ToString());
}

TEST_F(Solver, PointingAlongAColumn) {
    Make(3, 3);
    // In this box 2 is left only at (3,7) and (4,7), so it points up and down column 7.
    for (int r = 3; r < 6; ++r)
        for (int c = 6; c < 9; ++c)
            if (c != 7 || r == 5) Drop(r, c, 2);
    EXPECT_EQ(creator.FindPointingPairs(), 1);
    EXPECT_FALSE(Has(0, 7, 2));
    EXPECT_FALSE(Has(8, 7, 2));
    EXPECT_TRUE(Has(3, 7, 2));
    EXPECT_TRUE(Has(3, 0, 2));
}

TEST_F(Solver, FourCellsOfABoxLineAreNeitherPointingNorBoxLineOnSixteenBySixteen) {
    Make(4, 4);
    // 9 stays only in the four cells shared by box 0 and row 0, so both patterns would hold but
    // for the number of cells.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (r != 0) Drop(r, c, 9);
    for (int c = 4; c < 16; ++c) Drop(0, c, 9);
    EXPECT_EQ(creator.FindPointingPairs(), 0);
    EXPECT_EQ(creator.FindBoxLineReductions(), 0);
    EXPECT_TRUE(Board().MarkedKeys().empty());
}

TEST_F(Solver, BoxLineCountsTheRowAndTheColumnOfOneIndexTogether) {
    Make(3, 3);
    for (int c = 2; c < 9; ++c) Drop(2, c, 3);  // row 2: 3 only in (2,0) and (2,1)
    for (int r = 2; r < 9; ++r) Drop(r, 2, 7);  // column 2: 7 only in (0,2) and (1,2)
    creator.printVerboseLogs = true;
    LogCapture capture;
    // One reduction comes from row 2 and one from column 2. Both empty cells of box 0, and each
    // leaves its own mark.
    EXPECT_EQ(creator.FindBoxLineReductions(), 2);
    EXPECT_FALSE(Has(0, 0, 3));
    EXPECT_FALSE(Has(1, 1, 7));
    EXPECT_TRUE(Has(2, 0, 3));
    EXPECT_EQ(Board().MarkedKeys(), (std::vector<std::string>{"blr_col_2_7", "blr_row_2_3"}));
    EXPECT_TRUE(capture.ContainsPart(
        "BOX LINE REDUCTION in box 0 / row_2 for number 3, cells are: [2,0] [2,1]\n"));
    EXPECT_TRUE(capture.ContainsPart(
        "BOX LINE REDUCTION in box 0 / col_2 for number 7, cells are: [0,2] [1,2]\n"));
}

// A valid 9 × 9 grid with three empty cells that share no unit: a three-way tie.
void FillAllButThree(SudokuCreatorWorker& creator) {
    WorkingBoard& board = creator.workingBoard;
    Grid solution(9, std::vector<int>(9));
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) solution[r][c] = (r * 3 + r / 3 + c) % 9;
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) board.SetNumber(r, c, solution[r][c]);
    // The solution is saved while the board is full, because random placement takes its number
    // from solvedState.
    board.SetSolvedState();
    for (auto [r, c] : {std::pair{0, 0}, std::pair{4, 4}, std::pair{8, 8}})
        board.RemoveNumber(r, c);
}

TEST_F(Solver, RandomPlacementCanChooseAnyTiedCellTheLastIncluded) {
    std::set<std::string> chosen;
    // One seed fills one cell, so it takes many seeds to see that each of the three can be picked.
    for (int seed = 1; seed <= 40; ++seed) {
        Make(3, 3, seed);
        FillAllButThree(creator);
        creator.printVerboseLogs = true;
        LogCapture capture;
        creator.PlaceRandomNumber();
        int placed = 0;
        for (auto [r, c] : {std::pair{0, 0}, std::pair{4, 4}, std::pair{8, 8}}) {
            if (!Board().At(r, c).HasNumber()) continue;
            ++placed;
            chosen.insert(Board().At(r, c).ToString());
            EXPECT_EQ(Board().At(r, c).number, Board().solvedState[r][c]);
            EXPECT_TRUE(capture.ContainsPart("RANDOM NUMBER " +
                                             std::to_string(Board().At(r, c).number) + " on cell " +
                                             Board().At(r, c).ToString() + "\n"));
        }
        EXPECT_EQ(placed, 1);
    }
    EXPECT_EQ(chosen, (std::set<std::string>{"0,0", "4,4", "8,8"}));
}

TEST_F(Solver, CheckSolvedOnlyWhenEveryCellHoldsANumber) {
    Make(3, 3);
    FillAllButThree(creator);
    EXPECT_FALSE(creator.CheckSolved());
    // Each emptied cell is the only gap in its row, so it has a single candidate left.
    EXPECT_EQ(creator.FindNakedSingles(false), 3);
    EXPECT_TRUE(creator.CheckSolved());
    EXPECT_EQ(creator.ListToStr({0, 80}), "[0,0] [8,8]");
}

}  // namespace
}  // namespace Fenwold::Sudoku
