/*
 * Tests a search that counts solutions up to a limit, looks for a solution other than a known one
 * and fills boards at random. Puzzles come from the creator with fixed seeds, and the expected
 * answers from a separate counter. Grids hold 0-based numbers with -1 for empty and are turned
 * into a WorkingBoard before they are searched. One search object is used across shapes and again
 * after a stop, so leftovers of an earlier run would show as wrong counts.
 */
#include "creator/singles_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "creator/solution_counter.h"
#include "creator/sudoku_creator_worker.h"

namespace Fenwold::Sudoku {
namespace {

using Outcome = SinglesSearch::Outcome;

WorkingBoard BoardOf(int boxRows, int boxCols, const Grid& clues) {
    WorkingBoard board;
    board.Init(boxRows, boxCols);
    for (int r = 0; r < board.Size(); ++r)
        for (int c = 0; c < board.Size(); ++c)
            if (clues[r][c] != -1) board.SetNumber(r, c, clues[r][c]);
    return board;
}

// A minimal puzzle of the literal creator, for the searches to be checked on.
Grid MinimalPuzzle(int boxRows, int boxCols, int seed, Grid* solution = nullptr) {
    SudokuCreatorWorker creator;
    creator.BoxRows = boxRows;
    creator.BoxCols = boxCols;
    creator.Seed = seed;
    creator.Run();
    // Both states are read only after Run has produced the puzzle.
    if (solution) *solution = creator.workingBoard.solvedState;
    return creator.workingBoard.unSolvedState;
}

TEST(SinglesSearch, CountsLikeTheIndependentCounterOnEveryKindOfBoard) {
    const std::vector<std::pair<int, int>> shapes = {{1, 1}, {1, 3}, {2, 2}, {2, 3},
                                                     {3, 2}, {3, 3}, {2, 4}, {3, 4}};
    SinglesSearch search;  // one search for every shape: it rebuilds when the shape changes
    for (auto [boxRows, boxCols] : shapes) {
        const int size = boxRows * boxCols;
        const Grid minimal = MinimalPuzzle(boxRows, boxCols, 7);
        // Unique; with one and with two clues fewer; with a clash; empty.
        std::vector<Grid> boards = {minimal};
        Grid fewer = minimal;
        // The removals add up in the same grid, so the boards pushed have one and then two clues
        // fewer.
        for (int i = 0, taken = 0; i < size * size && taken < 2; ++i) {
            if (fewer[i / size][i % size] == -1) continue;
            fewer[i / size][i % size] = -1;
            ++taken;
            boards.push_back(fewer);
        }
        // A single cell has no neighbour to clash with.
        if (size > 1) {
            Grid clash = minimal;
            for (int c = 0; c < size; ++c)
                if (clash[0][c] == -1) clash[0][c] = minimal[0][0] != -1 ? minimal[0][0] : 0;
            boards.push_back(clash);
        }
        boards.push_back(Grid(size, std::vector<int>(size, -1)));
        for (std::size_t b = 0; b < boards.size(); ++b) {
            SCOPED_TRACE(std::to_string(boxRows) + "x" + std::to_string(boxCols) + " board " +
                         std::to_string(b));
            CreatorTest::Grid expectedSolution;
            const int expected = std::min(
                CreatorTest::CountSolutions(boxRows, boxCols, boards[b], 2, &expectedSolution), 2);
            Grid solution;
            EXPECT_EQ(search.Count(BoardOf(boxRows, boxCols, boards[b]), 2, &solution), expected);
            // With several solutions the two searches may end on different ones, so the grids are
            // compared only when there is exactly one.
            if (expected == 1) {
                EXPECT_EQ(solution, expectedSolution);
            }
        }
    }
}

TEST(SinglesSearch, AnotherSolutionExistsExactlyWhenTheEmptiedCellWasNeeded) {
    Grid solution;
    const Grid minimal = MinimalPuzzle(3, 3, 3, &solution);
    // Put back two removed cells: each one alone is then removable again, a clue of the
    // minimal puzzle is not.
    Grid above = minimal;
    int added = 0;
    for (int i = 0; i < 81 && added < 2; ++i)
        if (above[i / 9][i % 9] == -1) {
            above[i / 9][i % 9] = solution[i / 9][i % 9];
            ++added;
        }
    SinglesSearch search;
    for (const Grid* puzzle : {&minimal, static_cast<const Grid*>(&above)}) {
        for (int i = 0; i < 81; ++i) {
            const int number = (*puzzle)[i / 9][i % 9];
            if (number == -1) continue;
            Grid less = *puzzle;
            less[i / 9][i % 9] = -1;
            const bool unique = CreatorTest::CountSolutions(3, 3, less, 2) == 1;
            // The puzzle itself has one solution, so a second solution that appears after emptying
            // cell i must hold another number there. Finding none therefore means the clue wasn't
            // needed, which is the same as the smaller puzzle still being unique.
            EXPECT_EQ(search.FindOtherThan(BoardOf(3, 3, less), i, number),
                      unique ? Outcome::None : Outcome::Found)
                << i;
        }
    }
}

TEST(SinglesSearch, FillMakesAValidGridTheSameForTheSameSeed) {
    for (const auto& shape :
         std::vector<std::pair<int, int>>{{1, 1}, {1, 4}, {2, 3}, {3, 3}, {4, 4}, {5, 5}}) {
        const int boxRows = shape.first;  // named plainly: the lambda below uses them
        const int boxCols = shape.second;
        SCOPED_TRACE(std::to_string(boxRows) + "x" + std::to_string(boxCols));
        // Board, random source and search are new on each call, which leaves the seed as the only
        // thing that differs between two fills.
        auto fill = [&](int seed) {
            WorkingBoard board;
            board.Init(boxRows, boxCols);
            CreatorRandom rand(seed);
            SinglesSearch search;
            EXPECT_EQ(search.Fill(board, rand), Outcome::Found);
            board.SetSolvedState();
            return board.solvedState;
        };
        const Grid grid = fill(5);
        EXPECT_TRUE(CreatorTest::IsValidSolution(boxRows, boxCols, grid));
        EXPECT_EQ(fill(5), grid);
        // A 1 × 1 board has a single grid whatever the seed, so different seeds are only compared
        // from size 9 up.
        if (boxRows * boxCols >= 9) {
            EXPECT_NE(fill(6), grid);
        }
    }
}

TEST(SinglesSearch, FillReportsNumbersThatCannotBeCompleted) {
    // Boxes of 1 × 2: one number in (0,0) and the other in (1,1) leave (0,1) nothing.
    WorkingBoard board;
    board.Init(1, 2);
    // Row 0 then still needs number 1 in (0,1), but column 1 already has it from (1,1).
    board.SetNumber(0, 0, 0);
    board.SetNumber(1, 1, 1);
    CreatorRandom rand(1);
    SinglesSearch search;
    EXPECT_EQ(search.Fill(board, rand), Outcome::None);
    EXPECT_EQ(search.Count(board, 2), 0);
}

TEST(SinglesSearch, AStopRequestEndsTheSearch) {
    WorkingBoard board;
    board.Init(3, 3);  // empty: far more solutions than the limit below reaches
    SinglesSearch search;
    int polls = 0;
    // True on the second poll only. A total of exactly two polls shows that the search doesn't ask
    // again once told to stop, and -1 keeps a stopped count apart from a real one such as 0.
    search.stopRequested = [&polls] { return ++polls == 2; };
    EXPECT_EQ(search.Count(board, 1000000), -1);
    EXPECT_EQ(polls, 2);
    // The same search has to work again after a stop; this time the limit of 3 ends the count.
    search.stopRequested = nullptr;
    EXPECT_EQ(search.Count(board, 3), 3);
}

}  // namespace
}  // namespace Fenwold::Sudoku
