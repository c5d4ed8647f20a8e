/*
 * Tests three helpers around puzzle creation: reading and writing a board as one line of text,
 * counting and grading its solutions, and parsing a list of technique names. One known 9 × 9
 * puzzle feeds the first two, so its text and clue count must stay in step with the expectations.
 * Both parsers return either a value or a reason, and the tests pin the exact wording of the
 * reasons. The checker's counts are compared with a separate solution counter rather than with
 * fixed numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "creator/one_line_puzzle.h"
#include "creator/puzzle_check.h"
#include "creator/solution_counter.h"
#include "creator/strategy.h"

namespace Fenwold::Sudoku {
namespace {

// A puzzle with one solution and 30 clues.
const std::string kPuzzle =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";

TEST(OneLinePuzzle, ReadsDotsZerosAndDigitsAndIgnoresTrailingSpace) {
    std::string zeros = kPuzzle;
    for (char& ch : zeros)
        if (ch == '.') ch = '0';
    const auto dotted = ParseOneLinePuzzle(kPuzzle);
    // The carriage return is what remains of a Windows line end after reading a line; it must not
    // count as an 82nd cell.
    const auto zeroed = ParseOneLinePuzzle(zeros + "\r");
    ASSERT_TRUE(dotted && zeroed);
    EXPECT_EQ(*dotted, *zeroed);
    // Grids are 0-based: the leading '5' is stored as 4, and '.' as -1.
    EXPECT_EQ((*dotted)[0][0], 4);
    EXPECT_EQ((*dotted)[0][2], -1);
    EXPECT_EQ(OneLineText(*dotted), kPuzzle);
}

TEST(OneLinePuzzle, RejectsWrongLengthsAndCharacters) {
    struct Case {
        std::string line;
        std::string error;
    };
    // Positions in the messages count from 1, so the space at string index 40 is reported as
    // position 41.
    const std::vector<Case> cases = {
        {kPuzzle.substr(1), "expected 81 cells, found 80 characters"},
        {kPuzzle + "1", "expected 81 cells, found 82 characters"},
        {"x" + kPuzzle.substr(1), "unexpected character at position 1"},
        {kPuzzle.substr(0, 40) + " " + kPuzzle.substr(41), "unexpected character at position 41"},
    };
    for (const Case& c : cases) {
        const auto grid = ParseOneLinePuzzle(c.line);
        EXPECT_FALSE(grid);
        EXPECT_EQ(grid.Reason(), c.error);
    }
}

TEST(OneLinePuzzle, LettersNameTheNumbersAboveNineUpToTheBoardSize) {
    struct Case {
        int box;
        char first;
        bool accepted;
        int number;  // 0-based, -1 for an empty cell
        char written;
    };
    // A box of 4 gives size 16, so letters run from 'A' (10) to 'G' (16) and 'H' is refused; a box
    // of 5 runs to 'P' (25). Lower case is read but written back as upper case, and '0' comes back
    // as '.'. With a box of 2 the size is 4, so even '5' is too high.
    const std::vector<Case> cases = {
        {4, '9', true, 8, '9'},  {4, 'A', true, 9, 'A'}, {4, 'G', true, 15, 'G'},
        {4, 'g', true, 15, 'G'}, {4, 'H', false, 0, 0},  {5, 'P', true, 24, 'P'},
        {5, 'p', true, 24, 'P'}, {5, 'Q', false, 0, 0},  {5, '0', true, -1, '.'},
        {2, '5', false, 0, 0},
    };
    for (const Case& c : cases) {
        const int size = c.box * c.box;
        const std::string line =
            c.first + std::string(static_cast<std::size_t>(size * size - 1), '.');
        const auto grid = ParseOneLinePuzzle(line, c.box, c.box);
        ASSERT_EQ(grid.HasValue(), c.accepted) << c.first;
        if (!grid) {
            EXPECT_EQ(grid.Reason(), "unexpected character at position 1");
            continue;
        }
        EXPECT_EQ((*grid)[0][0], c.number) << c.first;
        EXPECT_EQ(OneLineText(*grid), c.written + line.substr(1));
    }
}

TEST(PuzzleChecker, CountsLikeTheIndependentCounterAndGradesUniquePuzzles) {
    const Grid unique = *ParseOneLinePuzzle(kPuzzle);
    Grid open = unique;  // a few clues fewer: many solutions
    open[0][0] = open[0][1] = open[1][0] = open[4][4] = -1;
    Grid clash = unique;  // a second 5 in row 0
    clash[0][2] = 4;
    PuzzleChecker checker(3, 3);
    for (const Grid& puzzle : {unique, open, clash}) {
        CreatorTest::Grid solution;
        // Capped at 2, which stands for "more than one", so both counters are compared on the same
        // scale.
        const int expected = std::min(CreatorTest::CountSolutions(3, 3, puzzle, 2, &solution), 2);
        const PuzzleCheckResult result = checker.Check(puzzle, true);
        EXPECT_EQ(result.solutions, expected);
        EXPECT_EQ(result.grade.has_value(), expected == 1);
        if (expected != 1) continue;
        EXPECT_EQ(result.solution, solution);
        EXPECT_GT(result.grade->steps, 0);
        int placed = result.grade->nakedSingles + result.grade->Of(Strategy::HiddenSingle) +
                     result.grade->Of(Strategy::RandomPlacement);
        EXPECT_LE(placed, 81 - 30);  // 30 clues; eliminations place nothing
    }
    // The same puzzle gives the same grade whatever was checked before it.
    const auto first = checker.Check(unique, true);
    // A puzzle with many solutions in between would expose state that the reused checker carries
    // from one call to the next.
    checker.Check(open, true);
    EXPECT_EQ(checker.Check(unique, true).grade->ToLogText(), first.grade->ToLogText());
}

TEST(StrategyList, ParsesEveryNameAndNamesAnUnknownOne) {
    const auto all = ParseStrategyList(
        "hidden-single,naked-pair,naked-triple,hidden-pair,hidden-triple,naked-quad,"
        "hidden-quad,pointing,box-line,random");
    ASSERT_TRUE(all);
    for (bool flag : *all) EXPECT_TRUE(flag);
    const auto two = ParseStrategyList("box-line,naked-pair");
    ASSERT_TRUE(two);
    EXPECT_TRUE((*two)[static_cast<int>(Strategy::BoxLineReduction)]);
    EXPECT_TRUE((*two)[static_cast<int>(Strategy::NakedPair)]);
    EXPECT_FALSE((*two)[static_cast<int>(Strategy::HiddenSingle)]);
    EXPECT_TRUE(ParseStrategyList(""));
    // One unknown name rejects the whole list although 'pointing' is valid.
    const auto unknown = ParseStrategyList("pointing,x-wing");
    EXPECT_FALSE(unknown);
    EXPECT_EQ(unknown.Reason(), "unknown technique 'x-wing'");
}

}  // namespace
}  // namespace Fenwold::Sudoku
