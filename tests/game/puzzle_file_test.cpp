/*
 * Checks how puzzle text becomes a playable board and how unusable text is refused. The text holds
 * a seed, the box rows and the box columns, then one field per cell in row order, where a leading
 * "t" marks a clue. Numbers are stored from 0 and shown from 1 after a cyclic shift. Loading is
 * tried through FromFile, which returns an Outcome carrying a reason, and through the constructor
 * and Init, which throw PuzzleLoadError. Each test builds its own puzzles, so their order does not
 * matter.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/puzzle_data.h"
#include "puzzle_fixtures.h"

namespace Fenwold::Sudoku {
namespace {

using Testing::FourByFour;
using Testing::kFourByFour;
using Type = PuzzleData::CellType;

// Collects the board as GetNumber reports it, with the shift applied and -1 for an empty cell, so
// that a whole grid can be compared at once.
std::vector<std::vector<int>> Shown(const PuzzleData& puzzle) {
    // The outer vector gets its full size first because the loop indexes rows[r]; the inner rows
    // grow by push_back.
    std::vector<std::vector<int>> rows(static_cast<size_t>(puzzle.boardSize));
    for (int r = 0; r < puzzle.boardSize; ++r)
        for (int c = 0; c < puzzle.boardSize; ++c) rows[r].push_back(puzzle.GetNumber(r, c));
    return rows;
}

TEST(PuzzleFile, WorkedExampleShowsItsCluesUnderEachShift) {
    const PuzzleData plain = FourByFour(0);
    EXPECT_EQ(plain.seed, 17);
    EXPECT_EQ(plain.boxRows, 2);
    EXPECT_EQ(plain.boxCols, 2);
    EXPECT_EQ(plain.boardSize, 4);
    EXPECT_EQ(plain.groupId, "easy");
    EXPECT_EQ(Shown(plain), (std::vector<std::vector<int>>{
                                {1, -1, -1, 4}, {-1, 4, -1, -1}, {-1, -1, 4, -1}, {4, -1, -1, 1}}));
    // Cell (0, 1) is blank yet still has an answer: stored 1 with shift 0 gives 2. Under shift 1
    // the same cell gives 3.
    EXPECT_EQ(plain.GetCorrectNumber(0, 1), 2);

    const PuzzleData shifted = FourByFour(1);
    EXPECT_EQ(shifted.shiftAmount, 1);
    // The clues keep their places and change their labels: stored 0 becomes 2, and stored 3 wraps
    // round to (3 + 1) % 4 + 1 = 1.
    EXPECT_EQ(Shown(shifted),
              (std::vector<std::vector<int>>{
                  {2, -1, -1, 1}, {-1, 1, -1, -1}, {-1, -1, 1, -1}, {1, -1, -1, 2}}));
    EXPECT_EQ(shifted.GetCorrectNumber(0, 1), 3);
}

TEST(PuzzleFile, ClueCellsHoldTheirSolutionAndOthersStartEmpty) {
    const PuzzleData puzzle = FourByFour();
    const std::vector<std::vector<int>> solution = {
        {0, 1, 2, 3}, {2, 3, 0, 1}, {1, 0, 3, 2}, {3, 2, 1, 0}};
    // Both grids keep the file's numbers from 0, without shift or the added 1; only the
    // board-number getters apply those.
    EXPECT_EQ(puzzle.solvedState, solution);
    EXPECT_EQ(puzzle.defaultState,
              (std::vector<std::vector<int>>{
                  {0, -1, -1, 3}, {-1, 3, -1, -1}, {-1, -1, 3, -1}, {3, -1, -1, 0}}));
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            // Clue cells are included: the player's state for a cell starts at its default even
            // where a clue stands, since clues live in defaultState.
            EXPECT_EQ(puzzle.cellDatas[r][c], PuzzleData::CellData{}) << r << "," << c;
            EXPECT_EQ(puzzle.GetCellType(r, c),
                      puzzle.defaultState[r][c] == -1 ? Type::Blank : Type::Clue);
        }
    }
    EXPECT_EQ(puzzle.elapsedTime, 0.0f);
    EXPECT_TRUE(puzzle.undoStack.empty());
    EXPECT_FALSE(puzzle.logUndos);
}

// Line breaks, padding, signs and trailing fields read as the compact text does.
TEST(PuzzleFile, AcceptsWhiteSpaceSignsAndTrailingFields) {
    // White space may surround a number and may follow the "t", and -0 counts as 0. A 4 × 4 board
    // needs 3 + 16 = 19 fields, and whatever follows them is ignored, even when it is empty or not
    // a number.
    const std::string compact = kFourByFour;
    const std::string cases[] = {
        compact + "\n",
        compact + "\r\n",
        compact + ",5,,junk",
        Testing::ReadText(Testing::DataFile("four_by_four.txt")),
        "17 ,\t2, +2,t0 ,1,2,t3,\r\n2,t3,0,1,1,0,t3,2,t3,2,1,t0",
        "+17,2,2,t0,1,2,t3,2,t3,0,1,1,0,t3,2,t3,2,1,t+0",
        "17,2,2,t0,1,2,t3,2,t3,-0,1,1,0,t3,2,t3,2,1,t 0",
    };
    const PuzzleData reference = FourByFour();
    for (const std::string& text : cases) {
        const Outcome<PuzzleData> loaded = PuzzleData::FromFile(text, 0, "easy");
        // ASSERT rather than EXPECT, because the lines below dereference the result, which holds a
        // puzzle only on success.
        ASSERT_TRUE(loaded) << text << ": " << loaded.Reason();
        EXPECT_EQ(loaded->seed, 17) << text;
        EXPECT_EQ(loaded->defaultState, reference.defaultState) << text;
        EXPECT_EQ(loaded->solvedState, reference.solvedState) << text;
    }
}

TEST(PuzzleFile, BoxesNeedNotBeSquare) {
    // 2 rows by 3 columns per box; the solution of cell (r, c) is a Latin square that respects
    // those boxes.
    std::string text = "5,2,3";
    // Row r starts at r * 3 + r / 2: the two rows of a box differ by 3, its width, and each
    // further pair moves on by 1. Rows 0 to 5 therefore start at 0, 3, 1, 4, 2 and 5. The clues
    // lie on the diagonal.
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c)
            text += "," + std::string(c == r ? "t" : "") + std::to_string((r * 3 + r / 2 + c) % 6);
    const PuzzleData puzzle(text, 0, "medium");
    EXPECT_EQ(puzzle.boxRows, 2);
    EXPECT_EQ(puzzle.boxCols, 3);
    EXPECT_EQ(puzzle.boardSize, 6);
    ASSERT_EQ(puzzle.cellDatas.size(), 6u);
    for (const auto& row : puzzle.cellDatas) EXPECT_EQ(row.size(), 6u);
    // Stored (15 + 2 + 5) % 6 = 4, shown as 5. Cell (5, 4) is off the diagonal and so blank.
    EXPECT_EQ(puzzle.GetNumber(5, 5), (5 * 3 + 2 + 5) % 6 + 1);
    EXPECT_EQ(puzzle.GetCellType(5, 4), Type::Blank);
}

TEST(PuzzleFile, BoardNumbersRelabelCyclically) {
    struct Case {
        int shift;
        int stored;
        int board;
    };
    // The expected number is (stored + shift) modulo 4, plus 1, with the remainder never negative:
    // shift -1 turns 0 into 3, shown as 4. For shift 2147483647 a plain int sum with 3 would
    // overflow; its remainder 3 gives (3 + 3) % 4 + 1 = 3.
    const Case cases[] = {
        {0, 0, 1},
        {0, 3, 4},
        {1, 3, 1},
        {3, 2, 2},
        {4, 0, 1},
        {4, 3, 4},
        {9, 0, 2},
        // Offsets no pass produces still give numbers on the board.
        {-1, 0, 4},
        {2147483647, 3, 3},
    };
    for (const Case& c : cases) {
        const PuzzleData puzzle = FourByFour(c.shift);
        EXPECT_EQ(puzzle.GetBoardNumber(c.stored), c.board)
            << "shift " << c.shift << " stored " << c.stored;
    }
}

TEST(PuzzleFile, RefusesTextThatCannotMakeABoard) {
    struct Case {
        std::string text;
        const char* fault;  // part of the message
    };
    // The cases also fix which fault is reported first. The oversized boards have far too few
    // cells, yet the size is named, so it is judged before the field count. White space before a
    // "t" or inside a number is refused. In the row case the repeated 0 also shares a box, and the
    // row is named; the column and box cases break just that one rule.
    const Case cases[] = {
        {"", "has 1 fields"},
        {"17,2", "has 2 fields"},
        {"x,2,2,t0,1,2,t3,2,t3,0,1,1,0,t3,2,t3,2,1,t0", "field 0 (seed) \"x\""},
        {"17,2,,t0,1,2,t3,2,t3,0,1,1,0,t3,2,t3,2,1,t0", "field 2 (box columns) \"\""},
        {"17,2,2,t0,1,2,t3,2,t3,0,1,1,0,t3,2,t3,2,1", "needs 19 fields but the puzzle text has 18"},
        {"17,2,2,t0,,2,t3,2,t3,0,1,1,0,t3,2,t3,2,1,t0", "cell (0, 1): \"\""},
        {"17,2,2,T0,1,2,t3,2,t3,0,1,1,0,t3,2,t3,2,1,t0", "cell (0, 0): \"T0\""},
        {"17,2,2,t0,1,2,t3,2, t3,0,1,1,0,t3,2,t3,2,1,t0", "cell (1, 1): \" t3\""},
        {"17,2,2,\nt0,1,2,t3,2,t3,0,1,1,0,t3,2,t3,2,1,t0", "cell (0, 0): \"\\nt0\""},
        {"17,2,2,t0,1,2,t3,2,t3,0,1,1,0,t3,2,t3,2,1,tt0", "cell (3, 3): \"tt0\""},
        {"17,2,2,t0,1,2,t3,2,t3,0,1,1,0,t3,2,t3,2 1,1,t0", "cell (3, 1): \"2 1\""},
        {"17,2,2,t0,1,2,t3,2,t3,0,1,1,0,t3,2,t3,2,1,99999999999", "cell (3, 3): \"99999999999\""},
        {"17,2,2,t0,1,2,t4,2,t3,0,1,1,0,t3,2,t3,2,1,t0",
         "cell (0, 3): stored number 4 is outside 0 to 3"},
        {"17,2,2,t0,1,2,t3,2,t3,-1,1,1,0,t3,2,t3,2,1,t0",
         "cell (1, 2): stored number -1 is outside 0 to 3"},
        {"17,0,2,1,2", "box rows 0 and box columns 2: a box side must be at least 1"},
        {"17,3,-3,1,2", "box columns -3: a box side must be at least 1"},
        {"17,9,8,1,2", "make a board larger than 25x25"},
        {"17,8,8,1,2", "make a board larger than 25x25"},
        {"17,26,1,1,2", "make a board larger than 25x25"},
        {"17,2147483647,2147483647,1", "make a board larger than 25x25"},
        // Numbers in range, but not a Sudoku: the first repeat is named.
        {"17,2,2,t0,0,2,t3,2,t3,0,1,1,0,t3,2,t3,2,1,t0",
         "the solution is not a valid grid: cell (0, 1) repeats stored number 0 of cell (0, 0) in "
         "its row"},
        {"17,2,2,0,1,2,3,2,3,0,1,0,1,2,3,2,3,0,1",
         "the solution is not a valid grid: cell (2, 0) repeats stored number 0 of cell (0, 0) in "
         "its column"},
        {"17,2,2,0,1,2,3,1,2,3,0,2,3,0,1,3,0,1,2",
         "the solution is not a valid grid: cell (1, 0) repeats stored number 1 of cell (0, 1) in "
         "its box"},
    };
    for (const Case& c : cases) {
        const Outcome<PuzzleData> loaded = PuzzleData::FromFile(c.text, 0, "easy");
        EXPECT_FALSE(loaded) << c.text;
        // Only a part of the message is matched, so its remaining wording may change without
        // touching the table.
        EXPECT_THAT(loaded.Reason(), testing::HasSubstr(c.fault)) << c.text;
        // The constructor must refuse the same texts as FromFile, by throwing instead of returning
        // a reason.
        EXPECT_THROW(PuzzleData(c.text, 0, "easy"), PuzzleLoadError) << c.text;
    }
}

TEST(PuzzleFile, TheLargestBoardLoads) {
    // The creator's largest boxes, 5 × 5.
    std::string text = "1,5,5";
    // The same pattern as for the 2 by 3 boxes: rows in a band differ by 5, and each new band
    // moves on by 1, which keeps the 5 × 5 boxes free of repeats.
    for (int r = 0; r < 25; ++r)
        for (int c = 0; c < 25; ++c) text += "," + std::to_string((r * 5 + r / 5 + c) % 25);
    const Outcome<PuzzleData> loaded = PuzzleData::FromFile(text, 0, "champion");
    ASSERT_TRUE(loaded) << loaded.Reason();
    EXPECT_EQ(loaded->boardSize, PuzzleData::kMaxBoardSize);
    // Stored (120 + 4 + 24) % 25 = 23, shown as 24. A side of 25 is thus still allowed, while 26
    // is refused.
    EXPECT_EQ(loaded->GetCorrectNumber(24, 24), (24 * 5 + 4 + 24) % 25 + 1);
}

TEST(PuzzleFile, EveryShippedPuzzleLoads) {
    namespace fs = std::filesystem;
    int files = 0;
    for (const auto& entry :
         fs::recursive_directory_iterator(fs::path(SUDOKU_SOURCE_DIR) / "assets" / "puzzles")) {
        // Skips directories and files lying directly in the puzzles folder; puzzles are expected
        // in its subfolders.
        if (!entry.is_regular_file() || entry.path().parent_path().filename() == "puzzles")
            continue;
        const Outcome<PuzzleData> loaded =
            PuzzleData::FromFile(Testing::ReadText(entry.path()), 0, "easy");
        EXPECT_TRUE(loaded) << entry.path() << ": " << loaded.Reason();
        ++files;
    }
    // Without this count the loop would also pass when it found few files or none; at least 1600
    // must be there.
    EXPECT_GE(files, 8 * 200);
}

TEST(PuzzleFile, MessagesQuoteFieldsWithControlCharactersEscapedAndLongFieldsCut) {
    // The seed field holds an escape character, a delete character, a tab, a quote and a
    // backslash. The message must spell each one out, so that printing it cannot send control
    // codes to a terminal.
    const Outcome<PuzzleData> coloured =
        PuzzleData::FromFile("\x1b[31mred\x7f\t\"\\,2,2", 0, "easy");
    EXPECT_EQ(coloured.Reason(),
              "field 0 (seed) \"\\x1b[31mred\\x7f\\t\\\"\\\\\" is not a whole number");

    const std::string huge(10'000'000, '7');
    // Boxes of 1 by 2 make a 2 × 2 board, so seven fields suffice and the long one is cell (0, 1).
    // The message keeps its first 40 characters and states the full length, so its size stays
    // bounded.
    const Outcome<PuzzleData> cut = PuzzleData::FromFile("1,1,2,0," + huge + ",1,0", 0, "easy");
    EXPECT_EQ(cut.Reason(),
              "cell (0, 1): \"" + std::string(40, '7') +
                  "\"... (10000000 characters) is not a whole number with an optional "
                  "leading \"t\"");
}

TEST(PuzzleFile, AFailedInitLeavesThePuzzleAsItWasAndASuccessfulOneStartsAfresh) {
    PuzzleData puzzle = FourByFour();
    puzzle.BeginUndo();
    puzzle.SetPlacedNumber(0, 1, 2);
    puzzle.EndUndo();
    // Taken after a move, so the comparison below would notice a failed Init that had cleared or
    // partly replaced the board.
    const SaveRecord before = puzzle.Save();
    // Boxes of 3 by 3 need 3 + 81 = 84 fields and this text has 4, so Init throws after reading a
    // valid header; the header must not have reached the puzzle by then.
    EXPECT_THROW(puzzle.Init("3,3,3,t0"), PuzzleLoadError);
    EXPECT_EQ(puzzle.Save(), before);

    // A successful one starts afresh: the history belonged to the old board.
    puzzle.elapsedTime = 30;
    puzzle.Init(Testing::kTwoByTwo);
    EXPECT_EQ(puzzle.boardSize, 2);
    // The group id is not part of the text, so Init keeps the one given at construction.
    EXPECT_EQ(puzzle.groupId, "easy");
    EXPECT_TRUE(puzzle.undoStack.empty());
    // The time was set to 30 beforehand, so 0 here shows a real reset and not just an untouched
    // default.
    EXPECT_EQ(puzzle.elapsedTime, 0.0f);
}

}  // namespace
}  // namespace Fenwold::Sudoku
