// The debug console in the game scene: what its Ads and Analytics tabs read, and that opening
// it, and everything typed or clicked while it is open, changes no saved record.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/game_scene.h"
#include "app/headless_driver.h"
#include "app/headless_platform.h"
#include "board/puzzle_board.h"
#include "debug/debug_console.h"
#include "debug/log_history.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "engine/preference_store.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/drawable.h"
#include "engine/ui/event_system.h"
#include "game/puzzle_data.h"
#include "save/save_manager.h"
#include "ui/screen_manager.h"

namespace Fenwold::Sudoku {
namespace {

// Builds the whole game scene with the console switched on, over an in-memory preference store and
// a headless platform. Tests drive it with script lines through Run and Lines, then look at the
// scene's parts directly or compare the stored records.
class ConsoleSceneTest : public ::testing::Test {
protected:
    ConsoleSceneTest() {
        // Capture starts before the scene is built, so messages logged during the build are in the
        // history that the log tab shows.
        history->StartCapture();
        scene.SetService<LogHistory>(history);
        scene.SetService<PreferenceStore>(store);
        scene.SetService<Platform>(platform);
        scene.SetService(std::make_shared<AudioOutput>());
        EventSystem::Install(scene);
        SceneConfig config = DefaultSceneConfig();
        config.debugConsole = true;
        parts = BuildGameScene(scene, config);
        driver = std::make_unique<HeadlessDriver>(scene, *platform, HeadlessOptions{});
        driver->Frames(2);
    }

    void Run(const std::string& line) {
        const Outcome<void> ran = driver->RunLine(line);
        // A failed ASSERT leaves only this helper; the calling test carries on with its next
        // statement.
        ASSERT_TRUE(ran) << line << ": " << ran.Reason();
    }
    void Lines(std::initializer_list<const char*> lines) {
        for (const char* line : lines) Run(line);
    }
    // Every stored record after a save of all of them.
    std::map<std::string, std::string> Records() {
        // Saving first brings the store up to date. The map is returned by value, so a snapshot
        // taken earlier is not changed by later saves.
        parts.saves->Save();
        return store->values;
    }
    // Everything a player might do to the console, and keys and taps the game would take.
    void UseTheConsole() {
        // The sequence opens the console, then sends it keys the game has uses for: digits, N for
        // notes, erase, undo, hint, F1 and Ctrl+Q. The callers check afterwards that none of them
        // got through.
        Lines({"key BackQuote", "frames 2",          "key Tab",           "key PageUp",
               "key Tab",       "key Home",          "tap LogTab",        "key N",
               "key Backspace", "key Delete",        "key LeftControl+Z", "key H",
               "key Alpha5",    "key Keypad5",       "key Return",        "key Mouse0",
               "key F1",        "key LeftControl+Q", "tapat 540 1500",    "tap AdsTab",
               "frames 30"});
        ASSERT_TRUE(parts.console->IsOpen());
        // This Escape has to be used up by the console. The callers expect the same screen as
        // before, and the home screen without its exit question.
        Run("key Escape");
        ASSERT_FALSE(parts.console->IsOpen());
    }
    bool HasRow(const std::string& text) const {
        // The whole text must match, including the leading spaces of indented rows.
        for (const Label* row : parts.console->rows)
            if (row->text == text) return true;
        return false;
    }

    LogCapture log;
    std::shared_ptr<LogHistory> history = std::make_shared<LogHistory>();
    std::shared_ptr<MemoryPreferenceStore> store = std::make_shared<MemoryPreferenceStore>();
    std::shared_ptr<HeadlessPlatform> platform = std::make_shared<HeadlessPlatform>("English");
    Scene scene;
    GameScene parts;
    // Created in the constructor body once the scene is built. Being declared last, it is
    // destroyed first, before the scene and platform it was given.
    std::unique_ptr<HeadlessDriver> driver;
};

TEST_F(ConsoleSceneTest, OpeningItAndUsingItChangesNoSavedRecord) {
    ASSERT_NE(parts.console, nullptr);
    // A game in progress with a move, left for the home screen, where no time is counted.
    Lines({"tap NewGameButton", "wait 0.5", "tap EasyButton", "wait 0.5", "tap 1", "key Alpha5",
           "key Alpha6", "tap BackButton", "wait 0.5"});
    ASSERT_EQ(parts.screens->CurrentScreenId(), "main");
    const auto before = Records();
    // Makes sure the snapshot has real content, since two empty maps would also compare equal.
    for (const char* id : {"game_manager", "currency_manager", "sound_manager", "theme_manager",
                           "mobile_ads_manager"})
        EXPECT_TRUE(before.contains(id)) << id;
    UseTheConsole();
    EXPECT_EQ(Records(), before);
    // Ctrl+Q was among the keys pressed, so a leaked chord would show up here.
    EXPECT_FALSE(scene.QuitRequested());
    EXPECT_EQ(parts.screens->CurrentScreenId(), "main");
    EXPECT_TRUE(parts.popups->ActivePopups().empty());  // not even the exit question
}

TEST_F(ConsoleSceneTest, OverTheGameScreenTheBoardKeepsItsMovesNotesAndMode) {
    Lines({"tap NewGameButton", "wait 0.5", "tap EasyButton", "wait 0.5"});
    const PuzzleBoard& board = *parts.board.board;
    const PuzzleData& puzzle = *board.ActivePuzzleData();
    std::vector<int> numbers;
    // Copies the 81 numbers row by row, so the values from before can be compared with the live
    // puzzle after the console was used.
    const auto snapshot = [&] {
        std::vector<int> all;
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 9; ++c) all.push_back(puzzle.GetNumber(r, c));
        return all;
    };
    numbers = snapshot();
    const int row = board.SelectedCellRow(), col = board.SelectedCellCol();
    UseTheConsole();
    EXPECT_EQ(snapshot(), numbers);
    // N is pressed once while the console is open, so a single leaked key would leave notes
    // switched on.
    EXPECT_FALSE(board.IsNotesOn());
    EXPECT_EQ(board.SelectedCellRow(), row);
    EXPECT_EQ(board.SelectedCellCol(), col);
    EXPECT_EQ(parts.screens->CurrentScreenId(), "game");
}

TEST_F(ConsoleSceneTest, TheAdsAndAnalyticsTabsReadThePlacementsAndServices) {
    Lines({"tap NewGameButton", "wait 0.5", "tap EasyButton", "wait 1"});
    // A blank cell for the hint through an advertisement.
    const PuzzleData& puzzle = *parts.board.board->ActivePuzzleData();
    // Cell tags run from 1 to 81 along the rows: tag 11 gives index 10, which is row 1, column 1
    // counted from zero. Only the first blank cell is tapped.
    for (int tag = 1; tag <= 81; ++tag)
        if (puzzle.GetCellType((tag - 1) / 9, (tag - 1) % 9) == PuzzleData::CellType::Blank) {
            Run("tap " + std::to_string(tag));
            break;
        }
    Run("key BackQuote");
    parts.console->ShowTab(DebugConsole::Tab::Ads);
    for (const char* row :
         {"Advertisement manager", "   initialised: no", "   consent: Unknown",
          "   location: Unknown", "   ads removed: no", "Banner placement", "   loaded: yes",
          "Interstitial placement", "   hint cool-down: ready", "   pending continue: no"})
        EXPECT_TRUE(HasRow(row)) << row;
    Run("key Escape");
    // The console is opened again without choosing a tab, and the rows checked next are those of
    // the Ads tab, so it must come back on the tab it was closed on.
    Lines({"tap HintButtonCrazy", "wait 0.5", "key BackQuote"});
    EXPECT_TRUE(HasRow("   showing: yes"));  // the house interstitial over the game
    // Half a second has passed since the tap, leaving about 59.5 s, which may be shown as 60 or 59
    // depending on rounding.
    EXPECT_TRUE(HasRow("   hint cool-down: 60 s left") || HasRow("   hint cool-down: 59 s left"));

    parts.console->ShowTab(DebugConsole::Tab::Analytics);
    for (const char* row :
         {"   placement: present", "   service: local (nothing leaves the machine)",
          "   activated: no", "Events sent", "   1: activate: no API key, analytics off"})
        EXPECT_TRUE(HasRow(row)) << row;
}

TEST_F(ConsoleSceneTest, TheLogTabHasTheMessagesOfTheStart) {
    Run("key BackQuote");
    bool found = false;
    // Searches inside each row instead of using HasRow, because the row may carry more than the
    // message itself.
    for (const Label* row : parts.console->rows)
        found =
            found || row->text.find("[MobileAdsManager] Ads are not enabled") != std::string::npos;
    EXPECT_TRUE(found);
    EXPECT_GT(history->TotalCount(), 0u);
}

}  // namespace
}  // namespace Fenwold::Sudoku
