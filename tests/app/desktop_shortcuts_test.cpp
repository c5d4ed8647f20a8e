// The desktop keys on the built game scene: each playing key does what its game-screen
// button does, and only while the game screen is current with nothing over it.

#include "input/desktop_shortcuts.h"

#include <gtest/gtest.h>

#include <tuple>

#include "app/game_scene.h"
#include "app/headless_driver.h"
#include "app/headless_platform.h"
#include "board/puzzle_board.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "engine/preference_store.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/drawable.h"
#include "engine/ui/event_system.h"
#include "game/game_manager.h"
#include "game/puzzle_data.h"
#include "input/keyboard_help_popup.h"
#include "scene_run.h"
#include "ui/popup_manager.h"
#include "ui/screen_manager.h"

namespace Fenwold::Sudoku {
namespace {

class DesktopShortcutsTest : public ::testing::Test {
protected:
    void Run(const std::string& line) {
        const Outcome<void> ran = driver->RunLine(line);
        ASSERT_TRUE(ran) << line << ": " << ran.Reason();
    }
    void StartGame() {
        for (const char* line : {"tap NewGameButton", "wait 0.5", "tap EasyButton", "wait 0.5"})
            Run(line);
        ASSERT_EQ(parts.screens->CurrentScreenId(), "game");
    }
    PuzzleBoard& Board() const { return *parts.board.board; }
    const PuzzleData& Puzzle() const { return *Board().ActivePuzzleData(); }
    // The first cell the player fills, selected by a tap; its lookup tag.
    int SelectBlank() {
        for (int row = 0; row < 9; ++row)
            for (int col = 0; col < 9; ++col)
                if (Puzzle().GetCellType(row, col) == PuzzleData::CellType::Blank) {
                    const int tag = row * 9 + col + 1;
                    Run("tap " + std::to_string(tag));
                    return tag;
                }
        ADD_FAILURE() << "no blank cell";
        return 0;
    }
    int Number(int tag) const { return Puzzle().GetNumber((tag - 1) / 9, (tag - 1) % 9); }
    // The cell's own solution, so no mistake is counted (three would cover the board).
    int Solution(int tag) const {
        const auto index = static_cast<size_t>(tag - 1);
        return Puzzle().GetBoardNumber(Puzzle().solvedState[index / 9][index % 9]);
    }

    LogCapture log;
    Testing::SceneRun run;
    Scene& scene = run.scene;
    GameScene& parts = run.parts;
    std::unique_ptr<HeadlessDriver>& driver = run.driver;
};

TEST_F(DesktopShortcutsTest, EraseUndoNotesAndHintKeysPressTheGameScreensButtons) {
    StartGame();
    const int tag = SelectBlank();
    const int Digit = Solution(tag);
    for (const char* erase : {"key Backspace", "key Delete"}) {
        Run("key Alpha" + std::to_string(Digit));
        ASSERT_EQ(Number(tag), Digit);
        Run(erase);
        EXPECT_EQ(Number(tag), -1) << erase;
    }
    Run("key Alpha" + std::to_string(Digit));
    Run("key LeftControl+Z");
    EXPECT_EQ(Number(tag), -1);  // the placement undone
    Run("key RightControl+Z");
    EXPECT_EQ(Number(tag), Digit);  // and the erase before it

    EXPECT_FALSE(Board().IsNotesOn());
    Run("key N");
    EXPECT_TRUE(Board().IsNotesOn());
    Run("key LeftControl+N");  // a chord is not the plain letter
    EXPECT_TRUE(Board().IsNotesOn());
    Run("key N");
    EXPECT_FALSE(Board().IsNotesOn());

    // The hint through an advertisement: its button rests for the cool-down, as after a tap.
    Run("key Backspace");
    ASSERT_TRUE(parts.ui.game.hintButtonCrazy->interactable);
    Run("key H");
    EXPECT_FALSE(parts.ui.game.hintButtonCrazy->interactable);
}

TEST_F(DesktopShortcutsTest, PlayingKeysRestOffTheGameScreenUnderAPopupOrPanelAndOffTheDesktop) {
    Run("key N");  // the home screen
    EXPECT_FALSE(Board().IsNotesOn());
    StartGame();
    const int tag = SelectBlank();
    const int Digit = Solution(tag);
    Run("key Alpha" + std::to_string(Digit));

    parts.popups->Show("game_settings");
    Run("frames 2");
    Run("key Backspace");
    Run("key N");
    EXPECT_EQ(Number(tag), Digit);
    EXPECT_FALSE(Board().IsNotesOn());
    Run("key Escape");
    Run("wait 0.5");
    ASSERT_TRUE(parts.popups->ActivePopups().empty());

    parts.ui.game.mistakesPanel.panel->SetActive(true);
    Run("key LeftControl+Z");
    EXPECT_EQ(Number(tag), Digit);
    parts.ui.game.mistakesPanel.panel->SetActive(false);

    scene.GetInput().SetDeviceType(DeviceType::Handheld);
    Run("key Delete");
    EXPECT_EQ(Number(tag), Digit);
    Run("key LeftControl+Q");
    EXPECT_FALSE(scene.QuitRequested());

    scene.GetInput().SetDeviceType(DeviceType::Desktop);
    Run("key Delete");
    EXPECT_EQ(Number(tag), -1);
}

TEST_F(DesktopShortcutsTest, F1OrAQuestionMarkListsTheKeysInThePlayersLanguage) {
    KeyboardHelpPopup& help = *parts.keyboardHelp;
    Run("key F1");
    Run("wait 0.5");
    ASSERT_EQ(parts.popups->ActivePopups().size(), 1u);
    EXPECT_EQ(parts.popups->ActivePopups().back(), &help);
    EXPECT_EQ(help.titleText->text, "KEYBOARD");
    EXPECT_EQ(help.keyTexts[3]->text, "Ctrl+Z");
    EXPECT_EQ(help.actionTexts[3]->text, "Undo");
    Run("key F1");  // again: closed
    Run("wait 0.5");
    EXPECT_TRUE(parts.popups->ActivePopups().empty());

    // Written afresh each time it opens, in the language of that moment; Escape closes it.
    for (auto [language, title, undo] : {std::tuple{"Russian", "КЛАВИАТУРА", "Отменить"},
                                         std::tuple{"Turkish", "KLAVYE", "Geri al"}}) {
        Run(std::string("lang ") + language);
        Run("key Question");
        Run("wait 0.5");
        EXPECT_EQ(help.titleText->text, title);
        EXPECT_EQ(help.actionTexts[3]->text, undo);
        EXPECT_EQ(help.keyTexts[3]->text, "Ctrl+Z");
        Run("key Escape");
        Run("wait 0.5");
        EXPECT_TRUE(parts.popups->ActivePopups().empty()) << language;
        EXPECT_EQ(parts.screens->CurrentScreenId(), "main");
    }
}

TEST_F(DesktopShortcutsTest, CtrlQQuitsThroughTheEngineAndTheLetterAloneDoesNot) {
    Run("key Q");
    EXPECT_FALSE(scene.QuitRequested());
    Run("key LeftControl+Q");
    EXPECT_TRUE(scene.QuitRequested());
    EXPECT_TRUE(log.Contains("[DesktopShortcuts] Ctrl+Q: quitting"));
}

// A quick chord: Ctrl goes down and up again before the frame runs. The letter keeps the
// Ctrl it was typed with, so it is neither lost nor taken for the plain letter.
TEST_F(DesktopShortcutsTest, ACtrlChordPressedAndReleasedWithinOneFrameStillCounts) {
    StartGame();
    const int tag = SelectBlank();
    Run("key Alpha" + std::to_string(Solution(tag)));
    ASSERT_EQ(Number(tag), Solution(tag));
    Input& input = scene.GetInput();
    auto quickChord = [&](KeyCode letter) {
        input.PressKey(KeyCode::LeftControl);
        input.PressKey(letter);
        input.ReleaseKey(letter);
        input.ReleaseKey(KeyCode::LeftControl);
        driver->Frames(1);
    };
    quickChord(KeyCode::N);
    EXPECT_FALSE(Board().IsNotesOn());  // not the plain N
    quickChord(KeyCode::Z);
    EXPECT_EQ(Number(tag), -1);  // undone
    EXPECT_FALSE(scene.QuitRequested());
    quickChord(KeyCode::Q);
    EXPECT_TRUE(scene.QuitRequested());
}

}  // namespace
}  // namespace Fenwold::Sudoku
