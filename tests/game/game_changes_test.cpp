// Every move in the game in progress, and every change of which game that is, reaches the
// store at the end of its frame; the play time and moves that change nothing do not.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/random.h"
#include "game_test_scene.h"
#include "save/json_writer.h"

namespace Fenwold::Sudoku {
namespace {

using Testing::GameTestScene;

class GameChangesTest : public ::testing::Test {
protected:
    GameTestScene s;

    void SetUp() override {
        Random::SetSeed(5);
        s.Start();
        s.game->PlayNewGame(std::string("easy"));
        s.Frame();
    }
    PuzzleData& Puzzle() { return *s.game->ActivePuzzleData(); }
    // One player action as the board makes it.
    void Act(const std::function<void(PuzzleData&)>& action) {
        Puzzle().BeginUndo();
        action(Puzzle());
        Puzzle().EndUndo();
    }
    std::string StoredPuzzleText() const {
        const std::string text = s.StoredGameText();
        const size_t start = text.find("\"activePuzzle\":");
        const size_t end = text.find(",\"savedPuzzleGroups\"");
        if (start == std::string::npos || end == std::string::npos) return {};
        return text.substr(start + 15, end - start - 15);
    }
};

// The 4 × 4 fixture: (0, 0) is a clue; (0, 1) and (0, 2) are blank, solved by 2 and 3.
TEST_F(GameChangesTest, EachKindOfMoveIsStoredAtTheEndOfItsFrame) {
    EXPECT_EQ(StoredPuzzleText(), ConvertToJsonString(Puzzle().Save()));  // the new game
    const struct {
        const char* move;
        bool undoGroup;  // a player action of its own, as the board brackets it
        std::function<void(PuzzleData&)> make;
    } moves[] = {
        {"number", true, [](PuzzleData& p) { p.SetPlacedNumber(0, 1, 4); }},
        {"erase", true, [](PuzzleData& p) { p.RemoveNumbers(0, 1); }},
        {"note", true, [](PuzzleData& p) { p.ToggleNote(0, 1, 3); }},
        {"note off", true, [](PuzzleData& p) { p.ToggleNote(0, 1, 3); }},
        {"undo", false,
         [](PuzzleData& p) {
             std::vector<PuzzleData::CellPosition> changed;
             p.UndoLastMove(changed);
         }},
        {"note cleared by a peer", true, [](PuzzleData& p) { p.RemoveNote(0, 1, 3); }},
        {"hint", false, [](PuzzleData& p) { p.ShowHint(0, 2); }},
    };
    for (const auto& m : moves) {
        SCOPED_TRACE(m.move);
        const int before = s.store->transactions;
        if (m.undoGroup)
            Act(m.make);
        else
            m.make(Puzzle());
        s.Frame();
        EXPECT_EQ(s.store->transactions, before + 1);
        const std::string now = ConvertToJsonString(Puzzle().Save());
        EXPECT_EQ(StoredPuzzleText(), now);
    }
}

TEST_F(GameChangesTest, TimeAndMovesThatChangeNothingAreLeftToTheUsualSaveMoments) {
    const int before = s.store->transactions;
    const float time = Puzzle().elapsedTime;
    for (int i = 0; i < 4; ++i) s.Frame();
    EXPECT_GT(Puzzle().elapsedTime, time);
    Act([](PuzzleData& p) { p.SetPlacedNumber(0, 0, 2); });  // a clue
    Act([](PuzzleData& p) { p.RemoveNumbers(0, 1); });       // nothing there
    Act([](PuzzleData& p) { p.RemoveNote(0, 1, 4); });       // no such note
    std::vector<PuzzleData::CellPosition> changed;
    s.Frame();
    EXPECT_EQ(s.store->transactions, before);
    EXPECT_FALSE(Puzzle().UndoLastMove(changed));  // nothing to undo
    s.Frame();
    EXPECT_EQ(s.store->transactions, before);
}

TEST_F(GameChangesTest, ANewGameACompletionAndARestoredGameAreChangesOfTheirOwn) {
    const PuzzleData first = Puzzle();
    s.game->PlayNewGame(std::string("hard"));
    s.Frame();
    EXPECT_EQ(StoredPuzzleText(), ConvertToJsonString(Puzzle().Save()));
    EXPECT_NE(StoredPuzzleText(), ConvertToJsonString(first.Save()));

    // The count never comes back to an earlier value when a game replaces another.
    const auto count = s.game->ChangeCount();
    s.game->ActivePuzzleCompleted();
    EXPECT_GT(s.game->ChangeCount(), count);
    const int hints = s.currency->GetAmount("hints");
    s.Frame();
    EXPECT_EQ(s.StoredGameText().find("activePuzzle"), std::string::npos);
    EXPECT_NE(s.store->values["currency_manager"].find(std::to_string(hints)), std::string::npos);

    // Loading a stored game is no move: nothing is written until the player makes one.
    s.game->PlayNewGame(std::string("easy"));
    s.Frame();
    s.Start();
    ASSERT_NE(s.game->ActivePuzzleData(), nullptr);
    const int saves = s.store->transactions;
    for (int i = 0; i < 3; ++i) s.Frame();
    EXPECT_EQ(s.store->transactions, saves);
}

}  // namespace
}  // namespace Fenwold::Sudoku
