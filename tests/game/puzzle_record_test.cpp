/*
 * Turns puzzles into save records and back, and checks what a load fills in, accepts and refuses.
 * A game is written as JSON text, parsed into a SaveNode and loaded in one of three ways: the
 * constructor and LoadSave throw PuzzleLoadError on a bad record, while FromSave returns the fault
 * as a message. Clues and solutions are saved as stored numbers counted from 0, placed numbers and
 * notes as board numbers counted from 1, which is why the allowed ranges in the expected messages
 * differ.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "game/puzzle_data.h"
#include "puzzle_fixtures.h"
#include "save/json_writer.h"
#include "save/save_node.h"

namespace Fenwold::Sudoku {
namespace {

using Json = nlohmann::ordered_json;
using Type = PuzzleData::CellType;

// A parse failure is reported with its text, and the test then goes on with a default node.
SaveNode Parse(const std::string& text) {
    auto node = ParseSaveText(text);
    EXPECT_TRUE(node) << text << ": " << node.Reason();
    return node ? *node : SaveNode();
}

// Comparing two games by this text covers the saved fields in one step, but not those the record
// leaves out, such as logUndos.
std::string TextOf(const PuzzleData& puzzle) { return ConvertToJsonString(puzzle.Save()); }

// The 2 × 2 fixture after a note, a wrong number and a hint.
PuzzleData SmallGame() {
    // The solution reads 1 2 / 2 1 on the board, so the 2 placed at (0, 0) is wrong and the hint
    // at (1, 1) shows 1. The refusal cases further down depend on these positions.
    PuzzleData puzzle(Testing::kTwoByTwo, 0, "easy");
    puzzle.BeginUndo();
    puzzle.ToggleNote(1, 0, 1);
    puzzle.EndUndo();
    puzzle.BeginUndo();
    puzzle.SetPlacedNumber(0, 0, 2);
    puzzle.EndUndo();
    puzzle.ShowHint(1, 1);
    puzzle.elapsedTime = 12.5f;
    return puzzle;
}

TEST(PuzzleRecord, WritesEveryKeyInItsOrder) {
    // Cells are listed row by row, so savedCells[2] is (1, 0). Action 1 is a toggled note and
    // action 0 a changed number, whose old value -1 means empty. The hint shows in its cell but
    // has no undo item.
    EXPECT_EQ(TextOf(SmallGame()),
              R"({"seed":9,"boxRows":1,"boxCols":2,"shiftAmount":0,"elapsedTime":12.5,)"
              R"("defaultState":[[-1,1],[-1,-1]],"solvedState":[[0,1],[1,0]],"groupId":"easy",)"
              R"("savedCells":[)"
              R"({"defaultState":-1,"solvedState":0,"placedNumber":2,"isHint":false,"notes":[]},)"
              R"({"defaultState":1,"solvedState":1,"placedNumber":-1,"isHint":false,"notes":[]},)"
              R"({"defaultState":-1,"solvedState":1,"placedNumber":-1,"isHint":false,"notes":[1]},)"
              R"({"defaultState":-1,"solvedState":0,"placedNumber":1,"isHint":true,"notes":[]}],)"
              R"("savedUndoStack":[[{"action":1,"row":1,"col":0,"number":1}],)"
              R"([{"action":0,"row":0,"col":0,"number":-1}]]})");
}

TEST(PuzzleRecord, SaveThenLoadReproducesTheGame) {
    // With shift 3 a stored number s shows as (s + 3) mod 4 + 1. The stored 2 at (0, 2) and (1, 0)
    // shows as 2, so the 2 placed in the first is right and the 1 placed in the second is wrong.
    PuzzleData game = Testing::FourByFour(3);
    game.groupId = "expert";
    const auto act = [&](const std::function<void()>& action) {
        game.BeginUndo();
        action();
        game.EndUndo();
    };
    act([&] { game.ToggleNote(0, 1, 4); });
    act([&] { game.ToggleNote(0, 1, 2); });
    act([&] { game.SetPlacedNumber(0, 2, 2); });
    act([&] { game.SetPlacedNumber(1, 0, 1); });
    // Empties the cell again, so this group holds a note item and a number item together.
    act([&] { game.ToggleNote(1, 0, 3); });
    game.ShowHint(2, 1);
    act([&] { game.SetPlacedNumber(3, 2, game.GetCorrectNumber(3, 2)); });
    game.elapsedTime = 1234.5678f;

    const PuzzleData loaded(Parse(TextOf(game)));
    EXPECT_EQ(loaded.seed, 17);
    EXPECT_EQ(loaded.shiftAmount, 3);
    EXPECT_EQ(loaded.groupId, "expert");
    EXPECT_EQ(loaded.boardSize, 4);
    // The saved text rounds the time, so 1234.5678 returns as 1234.568 and is not compared with
    // the value in game.
    EXPECT_EQ(loaded.elapsedTime, 1234.568f);
    EXPECT_FALSE(loaded.logUndos);
    EXPECT_EQ(loaded.defaultState, game.defaultState);
    EXPECT_EQ(loaded.solvedState, game.solvedState);
    EXPECT_EQ(loaded.cellDatas, game.cellDatas);
    EXPECT_EQ(loaded.undoStack, game.undoStack);
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            EXPECT_EQ(loaded.GetCellType(r, c), game.GetCellType(r, c)) << r << "," << c;
            EXPECT_EQ(loaded.GetNumber(r, c), game.GetNumber(r, c)) << r << "," << c;
        }
    }
    EXPECT_EQ(loaded.GetNotes(0, 1), (std::vector<int>{4, 2}));
    EXPECT_EQ(loaded.GetCellType(2, 1), Type::Hint);
    // The rounded time is written the same way again, so a second save does not drift.
    EXPECT_EQ(TextOf(loaded), TextOf(game));

    // The history still undoes after the round trip.
    PuzzleData resumed = loaded;
    std::vector<PuzzleData::CellPosition> changed;
    ASSERT_TRUE(resumed.UndoLastMove(changed));
    EXPECT_EQ(resumed.GetCellType(3, 2), Type::Blank);
}

TEST(PuzzleRecord, MissingValuesReadAsTheirDefaults) {
    // Missing keys read as 0, false or empty: a cell without "defaultState" is a clue of
    // stored 0 and one without "placedNumber" holds 0.
    const PuzzleData sparse(Parse(
        R"({"boxRows":1,"boxCols":2,"shiftAmount":1,"savedCells":[{"defaultState":-1,"solvedState":1,"placedNumber":-1},{"solvedState":0},{"solvedState":0},{"defaultState":1,"solvedState":1}]})"));
    EXPECT_EQ(sparse.seed, 0);
    EXPECT_EQ(sparse.elapsedTime, 0.0f);
    EXPECT_EQ(sparse.groupId, "");
    EXPECT_TRUE(sparse.undoStack.empty());
    EXPECT_EQ(sparse.GetCellType(0, 0), Type::Blank);
    // With shift 1 on a board of 2, stored 1 shows as (1 + 1) mod 2 + 1 = 1, and the stored 0 of
    // the two clues below shows as 2.
    EXPECT_EQ(sparse.GetCorrectNumber(0, 0), 1);
    for (const auto& [r, c] : {std::pair{0, 1}, std::pair{1, 0}}) {
        EXPECT_EQ(sparse.GetCellType(r, c), Type::Clue);
        EXPECT_EQ(sparse.GetNumber(r, c), 2);
        // A placedNumber of 0 passes on a clue, whose number comes from its stored value. On the
        // fillable cell of the refusal cases it is rejected.
        EXPECT_EQ(sparse.cellDatas[r][c].placedNumber, 0);
    }
    std::vector<int> counts;
    EXPECT_FALSE(sparse.CheckBoard(counts));
    EXPECT_EQ(counts, (std::vector<int>{1, 2}));

    // A short list gives cells of stored 0 too, which repeat in the solution.
    const Outcome<PuzzleData> shortList = PuzzleData::FromSave(Parse(
        R"({"boxRows":1,"boxCols":2,"savedCells":[{"defaultState":-1,"solvedState":1,"placedNumber":-1}]})"));
    // The three missing cells make the stored grid 1 0 / 0 0, so row 0 passes and the first repeat
    // is met at (1, 1).
    EXPECT_EQ(
        shortList.Reason(),
        "the solution is not a valid grid: cell (1, 1) repeats stored number 0 of cell (1, 0) "
        "in its row");
}

TEST(PuzzleRecord, RecordsWithoutCellsAreNoBoard) {
    // Every missing cell would read as an all-clue 0, a board that "completes" at once.
    for (const auto& [record, fault] :
         {std::pair{R"({"boxRows":8,"boxCols":8})", "make a board larger than 25x25"},
          std::pair{R"({"boxRows":5,"boxCols":5})",
                    "the solution is not a valid grid: cell (0, 1) repeats stored number 0 of "
                    "cell (0, 0) in its row"}}) {
        // The first record would be 64 cells a side and is refused for its size. The second is
        // exactly 25 a side, so it passes that limit and fails on its repeated zeros.
        const Outcome<PuzzleData> loaded = PuzzleData::FromSave(Parse(record));
        EXPECT_FALSE(loaded) << record;
        EXPECT_THAT(loaded.Reason(), testing::HasSubstr(fault)) << record;
    }
}

TEST(PuzzleRecord, ACellHoldsEachNoteOnce) {
    Json record = Json::parse(TextOf(SmallGame()));
    Json many = Json::array();
    for (int i = 0; i < 18000; ++i) many.push_back(i % 2 + 1);
    // The first appearance of a note fixes its place, so this list loads as 2, 1. The long one
    // alternates 1 and 2 and comes down to two entries.
    record["savedCells"][0]["notes"] = {2, 1, 2, 2, 1};
    record["savedCells"][2]["notes"] = many;
    const Outcome<PuzzleData> loaded = PuzzleData::FromSave(Parse(record.dump()));
    ASSERT_TRUE(loaded) << loaded.Reason();
    EXPECT_EQ(loaded->GetNotes(0, 0), (std::vector<int>{2, 1}));
    EXPECT_EQ(loaded->GetNotes(1, 0), (std::vector<int>{1, 2}));
}

TEST(PuzzleRecord, RefusesRecordsThatCannotMakeASoundBoard) {
    // One way to damage a good record, with words that the resulting message must contain.
    struct Case {
        std::function<void(Json&)> spoil;
        const char* fault;  // part of the message
    };
    // In the record from SmallGame, savedUndoStack[0] is the note and savedUndoStack[1] the number
    // change. As an old number -1 is legal, but as a note it is not. An erased key reads as 0, so
    // a missing boxCols or number is reported as a value out of range.
    const Case cases[] = {
        {[](Json& j) { j["savedCells"] = 5; }, "\"savedCells\": expected a list"},
        {[](Json& j) { j["savedUndoStack"] = Json::object(); },
         "\"savedUndoStack\": expected a list"},
        {[](Json& j) { j["savedUndoStack"][0] = 3; }, "savedUndoStack[0]: expected a list"},
        {[](Json& j) { j["savedCells"][2]["notes"] = "1"; },
         "savedCells[2] notes: expected a list"},
        {[](Json& j) { j["boxRows"] = 0; }, "a box side must be at least 1"},
        {[](Json& j) { j.erase("boxCols"); }, "box columns 0: a box side must be at least 1"},
        {[](Json& j) {
             // The side of the board is box rows times box columns, here 72.
             j["boxRows"] = 9;
             j["boxCols"] = 8;
         },
         "larger than 25x25"},
        {[](Json& j) { j["savedCells"][0]["solvedState"] = 1; },
         "the solution is not a valid grid: cell (0, 1) repeats stored number 1 of cell (0, 0) in "
         "its row"},
        {[](Json& j) { j["savedCells"][0]["solvedState"] = 2; },
         "savedCells[0] solvedState 2 is outside 0 to 1"},
        {[](Json& j) { j["savedCells"][3]["solvedState"] = -1; },
         "savedCells[3] solvedState -1 is outside 0 to 1"},
        {[](Json& j) { j["savedCells"][0]["defaultState"] = -2; },
         "savedCells[0] defaultState -2 is outside 0 to 1"},
        {[](Json& j) { j["savedCells"][0]["placedNumber"] = 0; },
         "savedCells[0] placedNumber 0 is outside 1 to 2"},
        {[](Json& j) { j["savedCells"][3]["placedNumber"] = 3; },
         "savedCells[3] placedNumber 3 is outside 1 to 2"},
        {[](Json& j) {
             // The first note is valid, so the message must name the 3 that follows it.
             j["savedCells"][2]["notes"] = {1, 3};
         },
         "savedCells[2] note 3 is outside 1 to 2"},
        {[](Json& j) { j["savedCells"][1]["notes"] = {0}; },
         "savedCells[1] note 0 is outside 1 to 2"},
        {[](Json& j) { j["savedUndoStack"][0][0]["row"] = 2; },
         "savedUndoStack[0][0] row 2 is outside 0 to 1"},
        {[](Json& j) { j["savedUndoStack"][1][0]["col"] = -1; },
         "savedUndoStack[1][0] col -1 is outside 0 to 1"},
        {[](Json& j) { j["savedUndoStack"][0][0]["number"] = -1; },
         "savedUndoStack[0][0] note -1 is outside 1 to 2"},
        {[](Json& j) { j["savedUndoStack"][1][0]["number"] = 3; },
         "savedUndoStack[1][0] number 3 is outside 1 to 2"},
        {[](Json& j) { j["savedUndoStack"][1][0].erase("number"); },
         "savedUndoStack[1][0] number 0 is outside 1 to 2"},
        {[](Json& j) { j["savedUndoStack"][1][0]["action"] = 2; },
         "savedUndoStack[1][0]: action 2 is neither"},
    };
    const Json good = Json::parse(TextOf(SmallGame()));
    // The undamaged record has to load, or the cases could be refused for a reason other than
    // their own change.
    ASSERT_TRUE(PuzzleData::FromSave(Parse(good.dump())));
    for (const Case& c : cases) {
        // Every case changes a fresh copy, so one fault cannot hide another.
        Json spoilt = good;
        c.spoil(spoilt);
        const Outcome<PuzzleData> loaded = PuzzleData::FromSave(Parse(spoilt.dump()));
        EXPECT_FALSE(loaded) << spoilt.dump();
        EXPECT_THAT(loaded.Reason(), testing::HasSubstr(c.fault)) << spoilt.dump();
        // The constructor must refuse the same record, by throwing.
        EXPECT_THROW(PuzzleData{Parse(spoilt.dump())}, PuzzleLoadError) << c.fault;
    }
}

TEST(PuzzleRecord, AFailedLoadLeavesThePuzzleAsItWas) {
    PuzzleData puzzle = SmallGame();
    const std::string before = TextOf(puzzle);
    // The box sides are sound and the fault lies in the cells, where note 5 does not fit a board
    // of 2. Nothing from the record may reach the puzzle.
    EXPECT_THROW(
        puzzle.LoadSave(Parse(R"({"boxRows":1,"boxCols":2,"savedCells":[{"notes":[5]}]})")),
        PuzzleLoadError);
    EXPECT_EQ(TextOf(puzzle), before);

    // A good record replaces the whole game: the side goes from 2 to 4 and the two old undo groups
    // are gone.
    puzzle.LoadSave(Parse(TextOf(Testing::FourByFour())));
    EXPECT_EQ(puzzle.boardSize, 4);
    EXPECT_TRUE(puzzle.undoStack.empty());
}

}  // namespace
}  // namespace Fenwold::Sudoku
