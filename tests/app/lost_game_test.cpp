// The game scene played in-process: the lost game's panel holds the clock and the board, every
// way to a new game takes it away, and the digit keys reach the board only while the game
// screen is current with nothing over it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game_scene.h"
#include "app/headless_driver.h"
#include "app/headless_platform.h"
#include "board/puzzle_board.h"
#include "board/puzzle_board_cell.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "engine/preference_store.h"
#include "engine/scene.h"
#include "engine/ui/drawable.h"
#include "engine/ui/event_system.h"
#include "game/game_manager.h"
#include "glue/lang3sg.h"
#include "scene_run.h"
#include "ui/popup_manager.h"
#include "ui/screen_manager.h"
#include "ui/theme_manager.h"

namespace Fenwold::Sudoku {
namespace {

class LostGameTest : public ::testing::Test {
protected:
    LostGameTest() {
        PuzzleBoardCell::Mistake = 0;
        Lang3SG::SumMistake = 0;
        Lang3SG::ReAD.clear();
    }
    ~LostGameTest() override {
        PuzzleBoardCell::Mistake = 0;
        Lang3SG::SumMistake = 0;
        Lang3SG::ReAD.clear();
    }

    void Run(std::initializer_list<std::string> lines) {
        for (const std::string& line : lines) {
            const Outcome<void> ran = driver->RunLine(line);
            ASSERT_TRUE(ran) << line << ": " << ran.Reason();
        }
    }
    void StartEasy() { Run({"tap NewGameButton", "wait 0.5", "tap EasyButton", "wait 0.5"}); }

    const PuzzleData& Puzzle() const { return *parts.game->ActivePuzzleData(); }
    static std::string Tag(int row, int col) { return std::to_string(row * 9 + col + 1); }
    // The blank cells, row-major, as (row, col).
    std::vector<std::pair<int, int>> Blanks() const {
        std::vector<std::pair<int, int>> out;
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 9; ++c)
                if (Puzzle().GetCellType(r, c) == PuzzleData::CellType::Blank)
                    out.push_back({r, c});
        return out;
    }
    // A wrong number for a cell, one the board shows least (so its button stays).
    int WrongFor(int row, int col) const {
        int best = 0, bestCount = 99;
        for (int n = 1; n <= 9; ++n) {
            if (n == Puzzle().GetCorrectNumber(row, col)) continue;
            int count = 0;
            for (int r = 0; r < 9; ++r)
                for (int c = 0; c < 9; ++c) count += Puzzle().GetNumber(r, c) == n ? 1 : 0;
            if (count < bestCount) best = n, bestCount = count;
        }
        return best;
    }
    // Three wrong numbers in the first three blanks: the third opens the panel.
    void LoseTheGame() {
        const auto blanks = Blanks();
        for (size_t i = 0; i < 3; ++i) {
            const auto [r, c] = blanks[i];
            Run({"tap " + Tag(r, c), "tap " + std::to_string(100 + WrongFor(r, c))});
        }
    }
    bool PanelShown() const { return parts.glue->MistakesAD->ActiveInHierarchy(); }
    std::string Counter() const {
        return scene.FindByName("MistakeInt")->GetComponent<Label>()->text;
    }
    std::vector<int> Numbers() const {
        std::vector<int> out;
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 9; ++c) out.push_back(Puzzle().GetNumber(r, c));
        return out;
    }
    // The panel's state after a way to a new game: gone, the count fresh, the clock running.
    void ExpectFreshGame(const std::string& way) {
        EXPECT_FALSE(PanelShown()) << way;
        EXPECT_EQ(Counter(), "0/3") << way;
        EXPECT_EQ(PuzzleBoardCell::Mistake, 0) << way;
        const float before = Puzzle().elapsedTime;
        Run({"wait 1"});
        EXPECT_GT(Puzzle().elapsedTime, before + 0.9f) << way;
    }

    LogCapture log;
    Testing::SceneRun run;
    Scene& scene = run.scene;
    GameScene& parts = run.parts;
    std::unique_ptr<HeadlessDriver>& driver = run.driver;
};

TEST_F(LostGameTest, ThePanelHoldsTheClockAndTheBoardAndComesBackWithTheLostGame) {
    StartEasy();
    LoseTheGame();
    ASSERT_TRUE(PanelShown());
    EXPECT_EQ(Counter(), "3/3");
    const float held = Puzzle().elapsedTime;
    const std::vector<int> numbers = Numbers();
    const auto [r, c] = Blanks()[0];
    const std::string digit = std::to_string(Puzzle().GetCorrectNumber(r, c));
    // Taps, digit keys and the remote's keys: none reaches the board.
    Run({"tap " + Tag(r, c), "tap 10" + digit, "key Alpha" + digit, "key Keypad" + digit,
         "key Joystick1Button15", "key Joystick1Button13", "wait 3"});
    EXPECT_EQ(Numbers(), numbers);
    EXPECT_EQ(Puzzle().elapsedTime, held);
    EXPECT_TRUE(PanelShown());

    // Back to the main screen and on with the lost game: the panel again, the clock still held.
    Run({"key Escape", "wait 0.5"});
    EXPECT_EQ(parts.screens->CurrentScreenId(), "main");
    Run({"tap ContinueButton", "wait 0.5", "wait 2"});
    EXPECT_EQ(parts.screens->CurrentScreenId(), "game");
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(Puzzle().elapsedTime, held);
}

TEST_F(LostGameTest, EveryWayToANewGameTakesThePanelAway) {
    // A difficulty button, reached by the back key and the main screen.
    StartEasy();
    LoseTheGame();
    ASSERT_TRUE(PanelShown());
    Run({"key Escape", "wait 0.5"});
    StartEasy();
    ExpectFreshGame("difficulty");

    // The panel's own new game.
    LoseTheGame();
    ASSERT_TRUE(PanelShown());
    Run({"tap NewGameReAd", "wait 0.5"});
    ExpectFreshGame("panel");

    // The completion popup's new game, the puzzle finished behind the panel (as the last
    // hint of an advertisement could).
    LoseTheGame();
    ASSERT_TRUE(PanelShown());
    PuzzleBoard& board = *parts.board.board;
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 9; ++col) {
            const PuzzleData::CellType type = Puzzle().GetCellType(row, col);
            if (type == PuzzleData::CellType::Clue || type == PuzzleData::CellType::Placed)
                continue;
            board.SetCellsSelected(row, col);
            board.SetNumber(Puzzle().GetCorrectNumber(row, col));
            if (!parts.game->ActivePuzzleData()) break;
        }
    Run({"wait 1"});
    ASSERT_TRUE(parts.popups->GetPopupById("puzzle_complete")->Object().ActiveInHierarchy());
    Run({"tap PuzzleCompletePopup/Panel/NewGameButton", "wait 1"});
    ExpectFreshGame("completion");
}

TEST_F(LostGameTest, ARebuildForASettingOrAThemeCountsNoWrongNumberAgain) {
    StartEasy();
    const auto blanks = Blanks();
    const auto wrongAt = [&](size_t i) {
        const auto [r, c] = blanks[i];
        Run({"tap " + Tag(r, c), "tap " + std::to_string(100 + WrongFor(r, c))});
    };
    wrongAt(0);
    wrongAt(1);
    ASSERT_EQ(Counter(), "2/3");
    // Each rebuild draws both wrong numbers again, and the board rebuilds in the middle of
    // the listeners of each change.
    parts.game->SetGameSetting("notes", false);
    parts.themes->SetActiveTheme(1);
    parts.game->SetGameSetting("notes", true);
    EXPECT_EQ(Counter(), "2/3");
    // The window closes with the rebuild: a wrong number a moment later counts.
    wrongAt(2);
    EXPECT_EQ(Counter(), "3/3");
    EXPECT_TRUE(PanelShown());
}

TEST_F(LostGameTest, DigitKeysPlayOnlyOnTheGameScreenWithNothingOverIt) {
    StartEasy();
    const auto [r, c] = Blanks()[0];
    const std::string digit = std::to_string(Puzzle().GetCorrectNumber(r, c));
    Run({"tap " + Tag(r, c), "key Escape", "wait 0.5", "key Alpha" + digit, "key Keypad" + digit});
    EXPECT_EQ(Puzzle().GetNumber(r, c), -1) << "typed on the main screen";
    Run({"tap ContinueButton", "wait 0.5"});
    parts.popups->Show("settings");
    Run({"frames 1", "key Alpha" + digit, "wait 0.5"});
    EXPECT_EQ(Puzzle().GetNumber(r, c), -1) << "typed under a popup";
    Run({"key Escape", "wait 0.5", "tap " + Tag(r, c), "key Alpha" + digit});
    EXPECT_EQ(Puzzle().GetNumber(r, c), Puzzle().GetCorrectNumber(r, c));
}

}  // namespace
}  // namespace Fenwold::Sudoku
