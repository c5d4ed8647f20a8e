/*
 * Drives the game manager through a whole game scene: starting and continuing games, the timer,
 * settings, completion with its popup, difficulty names, and the saved record. A game reaches the
 * board and the game screen when it is started or continued; restoring it from a record only makes
 * it the active one. Completion moves the result into the group's statistics, gives hints and
 * opens the popup, whose closing decides what comes next. The record tests take the text of a
 * valid record, damage it in one place, put it into the store and start the scene on it. Stop must
 * come before the store is changed, because stopping saves.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/random.h"
#include "game_test_scene.h"
#include "save/json_writer.h"

namespace Fenwold::Sudoku {
namespace {

using Testing::GameTestScene;

// Shared base of the manager and record tests. Start is left to each test, so that groups, store
// or platform can be changed first.
class GameManagerTest : public ::testing::Test {
protected:
    GameTestScene s;
    LogCapture log;

    // A fixed seed makes the choice of puzzles repeatable. It has to be set before the scene
    // starts and hands out a puzzle.
    void SetUp() override { Random::SetSeed(5); }
    void Start() { s.Start(); }

    // Closes the completion popup as its buttons do and lets the exit finish.
    void ClosePopup(bool cancelled) {
        if (cancelled)
            s.completePopup->Hide(true);
        else
            s.completePopup->HideWithAction("new_game");
        s.FinishAnimations();
    }
    // Sets the play time by hand in place of running frames. It needs a game in progress: without
    // one ActivePuzzleData() is null and is dereferenced here. Completion drops the game, so a
    // second call needs a new start.
    void Complete(float time) {
        s.game->ActivePuzzleData()->elapsedTime = time;
        s.game->ActivePuzzleCompleted();
    }
};

TEST_F(GameManagerTest, FirstStartHasNoGameTheInitialSettingsAndEmptyStatistics) {
    Start();
    GameManager& game = *s.game;
    EXPECT_EQ(game.ActivePuzzleData(), nullptr);
    EXPECT_TRUE(game.ShowIncorrectNumbers());
    EXPECT_TRUE(game.RemoveNumbersFromNotes());
    EXPECT_TRUE(game.HideAllPlacedNumbers());
    EXPECT_EQ(game.NumLevelsTillAdd, 0);
    EXPECT_FALSE(game.IsPaused);
    for (const PuzzleGroupData& group : game.PuzzleGroupDatas()) {
        EXPECT_EQ(group.PuzzlesCompleted, 0) << group.groupId;
        EXPECT_EQ(group.MinTime, 0) << group.groupId;
        EXPECT_EQ(group.TotalTime, 0) << group.groupId;
    }
    // Without a game both strings still have a value, so a caller need not check for an active
    // puzzle first.
    EXPECT_EQ(game.ActivePuzzleTimeStr(), "00:00");
    EXPECT_EQ(game.ActivePuzzleDifficultyStr(), "");
    EXPECT_EQ(s.CurrentScreen(), "main");
    EXPECT_TRUE(s.board->setups.empty());
}

TEST_F(GameManagerTest, CreationPreparesTheBoardBeforeTheRecordIsLoaded) {
    // A record whose group state start-up must clear first: a played set made before the
    // groups were loaded empty would survive otherwise.
    s.groups[0].playedPuzzles = {0, 1};
    Start();
    EXPECT_EQ(s.board->initializations, 1);
    // The board is prepared at a moment when the manager can already be reached as the instance
    // but is not registered yet.
    EXPECT_TRUE(s.board->managerWasInstanceAtInitialize);
    EXPECT_FALSE(s.board->managerWasRegisteredAtInitialize);
    EXPECT_TRUE(s.game->PuzzleGroupDatas()[0].playedPuzzles.empty());
    EXPECT_EQ(s.game->SaveId(), "game_manager");
}

TEST_F(GameManagerTest, TheRecordListsItsKeysInOrderAndHasNoActivePuzzleWithoutAGame) {
    // One group keeps the expected text short enough to compare as a whole, which also fixes the
    // order of the keys.
    s.groups = {Testing::MakeGroup("easy", "Easy", {Testing::MarkedFile(0)})};
    Start();
    s.game->NumLevelsTillAdd = 2;
    s.game->SetGameSetting("notes", false);
    EXPECT_EQ(ConvertToJsonString(s.game->Save()),
              "{\"savedPuzzleGroups\":[{\"id\":\"easy\",\"data\":{\"played\":[],\"shift_amount\":0,"
              "\"puzzles_completed\":0,\"min_time\":0,\"total_time\":0}}],"
              "\"showIncorrectNumbers\":true,\"removeNumbersFromNotes\":false,"
              "\"hideAllPlacedNumbers\":true,\"largeText\":false,\"highlightNotes\":false,"
              "\"NumLevelsTillAdd\":2}");

    s.game->PlayNewGame("easy");
    // With a game the record begins with activePuzzle. The order matters on loading, since a fault
    // in a later part keeps what was read before it.
    const SaveRecord record = s.game->Save();
    ASSERT_FALSE(record.Entries().empty());
    EXPECT_EQ(record.Entries().front().first, "activePuzzle");
    EXPECT_EQ(record.Entries().front().second, SaveValue(s.game->ActivePuzzleData()->Save()));
}

TEST_F(GameManagerTest, ANewGameBuildsTheBoardShowsTheGameScreenAndCounts) {
    Start();
    s.game->PlayNewGame(1);
    PuzzleData* puzzle = s.game->ActivePuzzleData();
    ASSERT_NE(puzzle, nullptr);
    EXPECT_EQ(puzzle->groupId, "hard");
    EXPECT_EQ(puzzle->seed, 2);
    // The board is given the manager's own puzzle, not a copy, so moves made on the board are
    // moves in the saved game.
    EXPECT_EQ(s.board->setups, std::vector<PuzzleData*>{puzzle});
    EXPECT_EQ(s.CurrentScreen(), "game");
    EXPECT_EQ(s.game->NumLevelsTillAdd, 1);

    s.game->PlayNewGame(std::string("easy"));
    EXPECT_EQ(s.game->ActivePuzzleData()->groupId, "easy");
    EXPECT_EQ(s.board->setups.size(), 2u);
    // The second start happens on the game screen itself and must not add it to the back stack, or
    // going back would lead to the game again.
    EXPECT_EQ(s.screens->BackStack(), std::vector<std::string>{"main"});  // shown once

    s.game->ContinueActiveGame();
    EXPECT_EQ(s.board->setups.back(), s.game->ActivePuzzleData());
    EXPECT_EQ(s.game->NumLevelsTillAdd, 3);  // continuing counts as a start
}

// A game can be started by index, by id or from ready puzzle data. The last two leave the pause as
// it was, so a caller using them has to end the pause itself.
TEST_F(GameManagerTest, OnlyAGroupIndexClearsThePause) {
    Start();
    s.game->PauseOn();
    s.game->PlayNewGame(std::string("easy"));
    EXPECT_TRUE(s.game->IsPaused);
    s.game->PlayGame(Testing::FourByFour());
    EXPECT_TRUE(s.game->IsPaused);
    s.game->PlayNewGame(0);
    EXPECT_FALSE(s.game->IsPaused);
}

TEST_F(GameManagerTest, UnknownGroupsAreLoggedAndChangeNothing) {
    Start();
    s.game->PlayNewGame(0);
    PuzzleData* before = s.game->ActivePuzzleData();
    // Leaves the game screen and pauses, so that a wrong start would show: it would switch back to
    // the game, and a start by index would also end the pause.
    s.screens->Show("stats");
    s.game->PauseOn();
    // The indexes lie just outside both ends of the valid range 0 to 3. Ids are compared with
    // their case, so "Easy" does not find "easy".
    const struct {
        std::function<void(GameManager&)> call;
        std::string message;
    } cases[] = {
        {[](GameManager& g) { g.PlayNewGame(-1); },
         "[GameManager] PlayNewGame(int groupIndex) : The given groupIndex (-1) is out of bounds "
         "for the puzzleGroups of size 4 \"-1\""},
        {[](GameManager& g) { g.PlayNewGame(4); },
         "[GameManager] PlayNewGame(int groupIndex) : The given groupIndex (4) is out of bounds "
         "for the puzzleGroups of size 4 \"4\""},
        {[](GameManager& g) { g.PlayNewGame(std::string("Easy")); },
         "[GameManager] PlayNewGame(string groupId) : Could not find a PuzzleGroupData with the "
         "given id \"Easy\""},
    };
    for (const auto& c : cases) {
        log.Clear();
        c.call(*s.game);
        EXPECT_TRUE(log.Contains(c.message)) << c.message;
        // Comparing pointers shows that the same game is still held, not an equal one built anew.
        EXPECT_EQ(s.game->ActivePuzzleData(), before);
        EXPECT_EQ(s.board->setups.size(), 1u);
        EXPECT_EQ(s.CurrentScreen(), "stats");
        EXPECT_EQ(s.game->NumLevelsTillAdd, 1);
        EXPECT_TRUE(s.game->IsPaused);
    }
}

TEST_F(GameManagerTest, APuzzleFileThatFailsToLoadLeavesTheGameInProgress) {
    Start();
    s.game->PlayNewGame(std::string("easy"));
    PuzzleData* before = s.game->ActivePuzzleData();
    // On another screen, a switch to the game before the file has loaded would be noticed.
    s.screens->Show("main");
    s.game->PlayNewGame(std::string("broken"));
    // Only the start of the message is compared, because the reason for the failure follows it.
    EXPECT_TRUE(log.ContainsPart(
        "[GameManager] PlayNewGame(PuzzleGroupData puzzleGroupData) : Could not load a puzzle of "
        "the group \"broken\": p0: "));
    EXPECT_EQ(s.game->ActivePuzzleData(), before);
    EXPECT_EQ(s.CurrentScreen(), "main");
    EXPECT_EQ(s.game->NumLevelsTillAdd, 1);
    EXPECT_EQ(s.board->setups.size(), 1u);
    // The file counts as played although it did not load: it is marked when it is chosen, before
    // the result is known.
    EXPECT_EQ(s.game->GetPuzzleGroup("broken")->playedPuzzles, std::vector<int>{0});
}

TEST_F(GameManagerTest, TheInterstitialIsAskedForOnceTheStartsPassTheAllowance) {
    const struct {
        const char* name;
        bool withAds;
        bool answer;
        // Three starts are free. The fourth asks, and an ad that is shown sets the counter to 0,
        // so starts 4 and 8 ask in the first case. A refusal leaves the counter growing, and the
        // starts from 4 to 9 each ask again, which makes 6 requests. Without ads the counter just
        // grows.
        std::vector<int> counters;  // NumLevelsTillAdd after starts 1, 2, ...
        int requests;
    } cases[] = {
        {"shown", true, true, {1, 2, 3, 0, 1, 2, 3, 0, 1}, 2},
        {"refused", true, false, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 6},
        {"no advertisement manager", false, false, {1, 2, 3, 4, 5, 6}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Stopping saves, so it has to come before the new store is put in place; otherwise the
        // old counter could end up in the new store.
        s.Stop();
        s.store = std::make_shared<MemoryPreferenceStore>();  // no counter from the last case
        s.withAds = c.withAds;
        s.Start();
        // Without ads the pointer is null, here and in the loop below.
        if (s.ads) s.ads->answer = c.answer;
        std::vector<int> requestsAt;
        for (size_t start = 0; start < c.counters.size(); ++start) {
            const int before = s.ads ? s.ads->requests : 0;
            // Starts 3, 6 and 9 continue the game instead of beginning one, which checks that both
            // ways share one counter. By then an earlier start has left a game to continue.
            if (start % 3 == 2)
                s.game->ContinueActiveGame();
            else
                s.game->PlayNewGame(std::string("easy"));
            if (s.ads && s.ads->requests != before)
                requestsAt.push_back(static_cast<int>(start) + 1);
            EXPECT_EQ(s.game->NumLevelsTillAdd, c.counters[start]) << "start " << start + 1;
        }
        EXPECT_EQ(static_cast<int>(requestsAt.size()), c.requests);
        if (!requestsAt.empty()) {
            EXPECT_EQ(requestsAt.front(), 4);
        }
    }
}

TEST_F(GameManagerTest, TheTimerRunsOnlyOnTheGameScreenWhileNotPaused) {
    Start();
    s.Frame();  // no game: nothing to time
    s.game->PlayNewGame(0);
    PuzzleData& puzzle = *s.game->ActivePuzzleData();
    const struct {
        const char* step;
        std::function<void()> before;
        // The values are running totals, since the steps share one puzzle. Two frames add 1 s
        // while time runs: 1, then 1 during the pause, 2, 3 under a popup, 3 on another screen and
        // 4 back on the game.
        float expected;  // elapsed after two frames of 0.5 s
    } steps[] = {
        {"playing", [] {}, 1.0f},
        {"paused", [&] { s.game->PauseOn(); }, 1.0f},
        {"resumed", [&] { s.game->PauseOff(); }, 2.0f},
        {"popup over the game", [&] { s.popups->Show("not_enough"); }, 3.0f},
        {"another screen", [&] { s.screens->Show("main"); }, 3.0f},
        {"back on the game", [&] { s.screens->Show("game"); }, 4.0f},
    };
    for (const auto& step : steps) {
        step.before();
        s.Frame();
        s.Frame();
        EXPECT_FLOAT_EQ(puzzle.elapsedTime, step.expected) << step.step;
    }
    EXPECT_EQ(s.game->ActivePuzzleTimeStr(), "00:04");
    s.game->ActivePuzzleCompleted();
    s.Frame();
    // The reference taken before completion is still valid, because the finished puzzle is kept
    // for the board after the manager has stopped treating it as active.
    EXPECT_FLOAT_EQ(puzzle.elapsedTime, 4.0f);  // still on the board, no longer timed
}

TEST_F(GameManagerTest, SetGameSettingChangesItsSettingAndAlwaysNotifies) {
    Start();
    std::vector<std::string> notified;
    Subscription listening = s.game->OnGameSettingChanged.Subscribe(
        [&](const std::string& id) { notified.push_back(id); });
    // The cases build on each other: a setting turned off stays off in the rows below. An id that
    // names no setting changes nothing but is still passed to the listeners, so a listener must be
    // ready for ids it does not know.
    const struct {
        const char* setting;
        bool mistakes, notes, numbers;  // the settings afterwards
    } cases[] = {
        {"mistakes", false, true, true},  {"notes", false, false, true},
        {"numbers", false, false, false}, {"Mistakes", false, false, false},
        {"sound", false, false, false},
    };
    for (const auto& c : cases) {
        s.game->SetGameSetting(c.setting, false);
        EXPECT_EQ(s.game->ShowIncorrectNumbers(), c.mistakes) << c.setting;
        EXPECT_EQ(s.game->RemoveNumbersFromNotes(), c.notes) << c.setting;
        EXPECT_EQ(s.game->HideAllPlacedNumbers(), c.numbers) << c.setting;
        EXPECT_EQ(notified.back(), c.setting);
    }
    EXPECT_EQ(notified.size(), std::size(cases));
    s.game->SetGameSetting("mistakes", true);
    EXPECT_TRUE(s.game->ShowIncorrectNumbers());
}

TEST_F(GameManagerTest, CompletionsKeepStatisticsAndReportANewBestOnlyWhenStrictlyFaster) {
    Start();
    // The best time starts at 0, which stands for no game yet, so the first 100 is a new best and
    // not slower than 0. 80 beats it, a second 80 only equals the best, and 95.5 is slower. The
    // total grows to 355.5.
    const struct {
        float time;
        float best;
        bool newBest;
    } games[] = {{100, 100, true}, {80, 80, true}, {80, 80, false}, {95.5f, 80, false}};
    float total = 0;
    int completed = 0;
    for (const auto& g : games) {
        s.game->PlayNewGame(std::string("easy"));
        // Read before completion, as each completed puzzle gives one hint and the balance grows
        // through the loop.
        const int hints = s.currency->GetAmount("hints");
        Complete(g.time);
        total += g.time;
        ++completed;
        const PuzzleGroupData& easy = *s.game->GetPuzzleGroup("easy");
        EXPECT_EQ(easy.PuzzlesCompleted, completed);
        EXPECT_FLOAT_EQ(easy.TotalTime, total);
        EXPECT_FLOAT_EQ(easy.MinTime, g.best);
        EXPECT_EQ(s.currency->GetAmount("hints"), hints + 1);
        EXPECT_EQ(s.hintLabel->text, std::to_string(hints + 1));

        const PopupData& shown = s.completePopup->shownWith;
        // The popup takes its values by position and type: name, time, best time, new best. The
        // best time already includes the game just finished, so time and best are equal for a new
        // best.
        ASSERT_EQ(shown.size(), 4u);
        EXPECT_EQ(std::any_cast<std::string>(shown[0]), "EASY");
        EXPECT_FLOAT_EQ(std::any_cast<float>(shown[1]), g.time);
        EXPECT_FLOAT_EQ(std::any_cast<float>(shown[2]), g.best);
        EXPECT_EQ(std::any_cast<bool>(shown[3]), g.newBest) << g.time;
        // Closes by cancelling, so no follow-up game is started and the next pass begins its own.
        ClosePopup(true);
    }
    EXPECT_EQ(s.game->GetPuzzleGroup("hard")->PuzzlesCompleted, 0);
}

TEST_F(GameManagerTest, ACompletedGameIsDroppedButStaysOnTheBoardBehindThePopup) {
    Start();
    s.game->PlayNewGame(0);
    // Changed from its initial value so that the check after the restart shows the setting came
    // from the record.
    s.game->SetGameSetting("numbers", false);
    Complete(42);
    // Completion empties the active game at once: neither the record nor the timer text knows it
    // any longer, while the board goes on reading the puzzle it was given.
    EXPECT_EQ(s.game->ActivePuzzleData(), nullptr);
    EXPECT_FALSE(s.game->Save().Has("activePuzzle"));
    EXPECT_EQ(s.game->ActivePuzzleTimeStr(), "00:00");
    EXPECT_EQ(s.board->ShownClueCount(), 6);  // the board may still read it

    s.Frame();
    s.Start();  // the record written at shutdown has no game to continue
    EXPECT_EQ(s.StoredGameText().find("activePuzzle"), std::string::npos);
    EXPECT_EQ(s.game->ActivePuzzleData(), nullptr);
    EXPECT_EQ(s.game->GetPuzzleGroup("easy")->PuzzlesCompleted, 1);
    EXPECT_FALSE(s.game->HideAllPlacedNumbers());
}

TEST_F(GameManagerTest, ClosingThePopupRestoresTheMusicThenGoesBackOrPlaysTheSameGroupAgain) {
    // Cancelling returns to the main screen with no game and the single board setup of the first
    // start. The new_game action stays on the game screen and sets the board up a second time,
    // again with the group just finished.
    const struct {
        bool cancelled;
        const char* screen;
        int setups;
        bool active;
    } cases[] = {{true, "main", 1, false}, {false, "game", 2, true}};
    for (const auto& c : cases) {
        s.Stop();
        s.store = std::make_shared<MemoryPreferenceStore>();
        s.Start();
        s.game->PlayNewGame(std::string("hard"));
        s.music->SetEnabled(false);
        Complete(30);
        // Completion leaves the music as it is; closing the popup is what turns it on, on both
        // ways out.
        EXPECT_FALSE(s.music->IsEnabled());
        ClosePopup(c.cancelled);
        EXPECT_TRUE(s.music->IsEnabled());
        EXPECT_EQ(s.CurrentScreen(), c.screen);
        EXPECT_EQ(s.board->setups.size(), static_cast<size_t>(c.setups));
        ASSERT_EQ(s.game->ActivePuzzleData() != nullptr, c.active);
        if (c.active) {
            EXPECT_EQ(s.game->ActivePuzzleData()->groupId, "hard");
            EXPECT_EQ(s.game->ActivePuzzleData()->shiftAmount, 1);  // the one file, next pass
        }
    }
}

TEST_F(GameManagerTest, TheDifficultyNameFollowsTheSystemLanguageAndIsStoredInTheGroup) {
    // A language is known by its English name or its two-letter code. Belarusian, kk and uz share
    // the Russian names. Other values, including an empty one or a name in the wrong case, fall
    // back to English. The daily group has no translated name and keeps its configured one.
    const struct {
        const char* language;
        const char* group;
        const char* name;
    } cases[] = {
        {"English", "easy", "Easy"},         {"en", "medium", "Medium"},
        {"Turkish", "hard", "Zor"},          {"tr", "expert", "Uzman"},
        {"Russian", "master", "Мастер"},     {"ru", "pro", "Профи"},
        {"Ukrainian", "legend", "Легенда"},  {"uk", "champion", "Чемпион"},
        {"Belarusian", "easy", "Легко"},     {"be", "hard", "Сложно"},
        {"kk", "medium", "Стандарт"},        {"uz", "pro", "Профи"},
        {"Turkish", "pro", "Prof"},          {"tr", "master", "Sihirbaz"},
        {"Turkish", "champion", "Şampiyon"}, {"German", "legend", "Legend"},
        {"russian", "easy", "Easy"},         {"", "hard", "Hard"},
        {"Turkish", "daily", "Daily"},
    };
    s.groups.clear();
    // The eight groups get a placeholder name, so a name that was not replaced would be noticed in
    // the comparison.
    for (const char* id :
         {"easy", "medium", "hard", "expert", "master", "pro", "legend", "champion"})
        s.groups.push_back(Testing::MakeGroup(id, "configured", {Testing::MarkedFile(0)}));
    s.groups.push_back(Testing::MakeGroup("daily", "Daily", {Testing::MarkedFile(0)}));
    Start();
    for (const auto& c : cases) {
        // Changed without a restart: the language is read at each request for the name, not once
        // at start-up.
        s.platform->language = c.language;
        s.game->PlayNewGame(std::string(c.group));
        // This call has to come before the next check, since asking for the name is what writes it
        // into the group.
        EXPECT_EQ(s.game->ActivePuzzleDifficultyStr(), c.name) << c.language << " " << c.group;
        EXPECT_EQ(s.game->GetPuzzleGroup(c.group)->displayName, c.name);
    }
    // The popup shows the name of the last call's language.
    s.platform->language = "Turkish";
    s.game->PlayNewGame(std::string("easy"));
    s.game->ActivePuzzleDifficultyStr();
    // Switched after the name was asked for. Completion takes the name stored in the group and
    // does not look the language up again, so the popup stays Turkish.
    s.platform->language = "English";
    Complete(10);
    EXPECT_EQ(std::any_cast<std::string>(s.completePopup->shownWith[0]), "Kolay");
}

// Seconds are cut off, not rounded, so 59.9 stays 00:59. Minutes run on past 59: 3725 s is 62 * 60
// + 5, shown as 62:05, and 6000 s needs three digits. A time that is not a number shows as 00:00.
TEST(GameManagerFormatTimer, MinutesAndSecondsWithoutHours) {
    const struct {
        float seconds;
        const char* text;
    } cases[] = {
        {0, "00:00"},    {59.9f, "00:59"},
        {61, "01:01"},   {3599.9f, "59:59"},
        {3725, "62:05"}, {6000, "100:00"},
        {600, "10:00"},  {std::numeric_limits<float>::quiet_NaN(), "00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(GameManager::FormatTimer(c.seconds), c.text) << c.seconds;
}

// A game in progress survives a restart through the real save manager and store.
TEST_F(GameManagerTest, ARestartRestoresTheGameItsTimeAndItsUndoHistory) {
    Start();
    s.game->PlayNewGame(std::string("easy"));
    PuzzleData& puzzle = *s.game->ActivePuzzleData();
    // The two moves are bracketed separately, so the history holds two entries and one undo takes
    // back the number without the note.
    puzzle.BeginUndo();
    puzzle.ToggleNote(0, 1, 3);
    puzzle.EndUndo();
    puzzle.BeginUndo();
    puzzle.SetPlacedNumber(0, 1, 2);
    puzzle.EndUndo();
    for (int i = 0; i < 5; ++i) s.Frame();  // 2.5 s on the game screen
    s.game->SetGameSetting("mistakes", false);
    // Everything needed for the comparison is copied here, because the restart replaces the
    // running game and the reference to its puzzle must not be used after it.
    const std::string saved = ConvertToJsonString(puzzle.Save());
    const int counter = s.game->NumLevelsTillAdd;
    const std::vector<int> played = s.game->GetPuzzleGroup("easy")->playedPuzzles;

    s.Start();
    PuzzleData* restored = s.game->ActivePuzzleData();
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(ConvertToJsonString(restored->Save()), saved);
    EXPECT_FLOAT_EQ(restored->elapsedTime, 2.5f);
    EXPECT_EQ(restored->undoStack.size(), 2u);
    EXPECT_FALSE(s.game->ShowIncorrectNumbers());
    EXPECT_EQ(s.game->NumLevelsTillAdd, counter);
    EXPECT_EQ(s.game->GetPuzzleGroup("easy")->playedPuzzles, played);
    // A restart puts nothing on the board. The restored game appears there once it is continued.
    EXPECT_TRUE(s.board->setups.empty());  // restored, not yet shown

    s.game->ContinueActiveGame();
    EXPECT_EQ(s.board->setups, std::vector<PuzzleData*>{restored});
    std::vector<PuzzleData::CellPosition> changed;
    // The restored history works, not just its size: undoing takes back the 2 and leaves the cell
    // with the note 3 it had before.
    ASSERT_TRUE(restored->UndoLastMove(changed));
    EXPECT_EQ(restored->GetCellType(0, 1), PuzzleData::CellType::Blank);
    EXPECT_EQ(restored->GetNotes(0, 1), std::vector<int>{3});
}

// Adds the tools for tests that start from a stored text: one makes a valid record, one changes a
// single place in it, and one starts the scene on the result.
class GameManagerRecordTest : public GameManagerTest {
protected:
    // A stored record of a game in progress, with the settings off and "easy" played once.
    std::string ValidText() {
        Start();
        s.game->PlayNewGame(std::string("easy"));
        // The values differ from those of a first start (time 0, count 0, settings on), so a later
        // check can tell a restored value from a default.
        s.game->ActivePuzzleData()->elapsedTime = 12;
        s.game->GetPuzzleGroup("easy")->PuzzlesCompleted = 5;
        for (const char* setting : {"mistakes", "notes", "numbers"})
            s.game->SetGameSetting(setting, false);
        // The text is taken while the game still runs; after Stop the manager is not used any
        // more.
        const std::string text = ConvertToJsonString(s.game->Save());
        s.Stop();
        return text;
    }
    // Replaces the first occurrence only, which is why a change to a key shared by the groups
    // lands in the first group. If the text is not found the test fails but goes on with the text
    // unchanged.
    static std::string Replace(std::string text, const std::string& from, const std::string& to) {
        const size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at, from.size(), to);
        return text;
    }
    void StartWith(const std::string& text) {
        s.Stop();  // its shutdown save would replace the text
        // Replaces the whole store, so records of other managers are gone too and those start
        // afresh.
        s.store->values = {{"game_manager", text}};
        log.Clear();
        Start();
    }
};

// Large text and the notes' highlight: off at first, each changed by its own id without
// touching the others, stored under its own key and read back.
TEST_F(GameManagerRecordTest, OurOwnSettingsAreGameSettingsKeptInTheRecordBesideTheOthers) {
    // Member function pointers let one loop check both settings, and pair each with the other one
    // to show that it is not changed along with it.
    const struct {
        const char* id;
        const char* key;
        bool (GameManager::*get)() const;
        bool (GameManager::*other)() const;
    } settings[] = {
        {"text", "largeText", &GameManager::LargeText, &GameManager::HighlightNotes},
        {"highlight", "highlightNotes", &GameManager::HighlightNotes, &GameManager::LargeText},
    };
    for (const auto& setting : settings) {
        SCOPED_TRACE(setting.id);
        s.Stop();
        s.store->values.clear();  // the last pass's record stays out of this one
        StartWith(ValidText());
        std::vector<std::string> notified;
        Subscription listening = s.game->OnGameSettingChanged.Subscribe(
            [&](const std::string& id) { notified.push_back(id); });
        // ValidText does not touch this setting, so it is still at its initial value, off.
        EXPECT_FALSE((s.game->*setting.get)());
        s.game->SetGameSetting(setting.id, true);
        EXPECT_TRUE((s.game->*setting.get)());
        EXPECT_FALSE((s.game->*setting.other)());
        EXPECT_FALSE(s.game->ShowIncorrectNumbers());  // the others keep their meaning
        EXPECT_FALSE(s.game->HideAllPlacedNumbers());
        EXPECT_EQ(notified, std::vector<std::string>{setting.id});
        const std::string text = ConvertToJsonString(s.game->Save());
        EXPECT_NE(text.find("\"" + std::string(setting.key) + "\":true"), std::string::npos)
            << text;
        // A full restart on the saved text, so the value read next comes from the record and not
        // from the running manager.
        StartWith(text);
        EXPECT_TRUE((s.game->*setting.get)());
        EXPECT_FALSE((s.game->*setting.other)());
    }
}

TEST_F(GameManagerRecordTest, ADamagedGameInProgressIsDroppedAndTheRestIsRestored) {
    // The key gets a number, and the real list moves to an unused key. The text remains valid JSON
    // and fails only when the list of cells is read.
    const std::string text = Replace(ValidText(), "\"savedCells\":[", "\"savedCells\":5,\"x\":[");
    StartWith(text);
    EXPECT_EQ(s.game->ActivePuzzleData(), nullptr);
    EXPECT_TRUE(log.ContainsPart(
        "[GameManager] The saved game in progress could not be restored and is dropped: "));
    // Only the game is lost. The parts after it are still read: the count set by hand, the
    // settings turned off, and the counter of 1 from the single start.
    EXPECT_EQ(s.game->GetPuzzleGroup("easy")->PuzzlesCompleted, 5);
    EXPECT_FALSE(s.game->ShowIncorrectNumbers());
    EXPECT_EQ(s.game->NumLevelsTillAdd, 1);
    ASSERT_EQ(s.store->damaged.size(), 1u);  // the player's text is kept
    EXPECT_EQ(s.store->damaged[0].key, "game_manager");
    EXPECT_EQ(s.store->damaged[0].text, text);
}

TEST_F(GameManagerRecordTest, ARecordOfTheWrongShapeKeepsWhatWasReadBeforeTheFaultAndIsSetAside) {
    const std::string valid = ValidText();
    // The record's order: the game in progress, "easy", "hard", ..., then the settings.
    const std::string hardPlayed = "{\"id\":\"hard\",\"data\":{\"played\":[";
    // Here the fault ends the reading, unlike a damaged game, which is dropped alone. A text that
    // is no map keeps nothing. A fault in the list or in the first group keeps the game, and one
    // in the second group keeps "easy" as well.
    const struct {
        const char* name;
        std::string text;
        bool game;  // the game in progress stays
        bool easy;  // the first group's record stays
    } cases[] = {
        {"not a map", "[1,2,3]", false, false},
        {"groups not a list",
         Replace(valid, "\"savedPuzzleGroups\":[", "\"savedPuzzleGroups\":7,\"x\":["), true, false},
        {"the first group's played not a list",
         Replace(valid, "\"played\":[", "\"played\":0,\"x\":["), true, false},
        {"the second group's played not a list",
         Replace(valid, hardPlayed, "{\"id\":\"hard\",\"data\":{\"played\":0,\"x\":["), true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The list of damaged texts grows with each pass, and the size check below expects just
        // the one of this pass.
        s.store->damaged.clear();
        StartWith(c.text);
        ASSERT_EQ(s.game->ActivePuzzleData() != nullptr, c.game);
        if (c.game) {
            EXPECT_EQ(s.game->ActivePuzzleData()->elapsedTime, 12.0f);
        }
        // A group counts as restored as a whole: its fields come from the record together or keep
        // their start values together.
        EXPECT_EQ(s.game->GetPuzzleGroup("easy")->PuzzlesCompleted, c.easy ? 5 : 0);
        EXPECT_EQ(s.game->GetPuzzleGroup("easy")->playedPuzzles.size(), c.easy ? 1u : 0u);
        // The settings come after the fault: still their initial values.
        EXPECT_TRUE(s.game->ShowIncorrectNumbers());
        EXPECT_TRUE(s.game->HideAllPlacedNumbers());
        // The record held 1; the counter is stored after the groups and was not reached.
        EXPECT_EQ(s.game->NumLevelsTillAdd, 0);
        ASSERT_EQ(s.store->damaged.size(), 1u);
        EXPECT_EQ(s.store->damaged[0].text, c.text);
    }
}

TEST_F(GameManagerRecordTest, TimesThatAreNoFiniteFloatReadAsZeroAndTheNextSaveIsSound) {
    // Three ways for a number to be unusable: the text "nan", 1e39, which fits a double but passes
    // the largest float of about 3.4e38, and the text "-inf". No game was completed, so both group
    // times are 0 in the valid text and can be found by that.
    std::string text = Replace(ValidText(), "\"elapsedTime\":12", "\"elapsedTime\":\"nan\"");
    text = Replace(text, "\"min_time\":0", "\"min_time\":1e39");
    text = Replace(text, "\"total_time\":0", "\"total_time\":\"-inf\"");
    StartWith(text);
    ASSERT_NE(s.game->ActivePuzzleData(), nullptr);
    EXPECT_EQ(s.game->ActivePuzzleData()->elapsedTime, 0.0f);
    const PuzzleGroupData& easy = *s.game->GetPuzzleGroup("easy");
    EXPECT_EQ(easy.MinTime, 0.0f);
    EXPECT_EQ(easy.TotalTime, 0.0f);
    EXPECT_EQ(easy.PuzzlesCompleted, 5);  // the rest of the record loads
    EXPECT_FALSE(s.game->ShowIncorrectNumbers());
    // Each value is reported with its full path in the record, including the index of the group,
    // so one message per value is expected.
    for (const char* key : {"activePuzzle.elapsedTime", "savedPuzzleGroups[0].data.min_time",
                            "savedPuzzleGroups[0].data.total_time"})
        EXPECT_TRUE(log.Contains(std::string("[SaveNode] The value of \"") + key +
                                 "\" in game_manager is not a finite float; it reads as 0"))
            << key;
    // A bad time is repaired on reading and does not make the whole record count as damaged.
    EXPECT_TRUE(s.store->damaged.empty());

    // Cleared so that the last check sees messages of the save and the second reading alone. None
    // may appear: zeros were written in place of the bad values.
    log.Clear();
    s.Stop();  // saves
    EXPECT_FALSE(log.ContainsPart("An exception occured while saving"));
    const auto saved = ParseSaveText(s.store->values["game_manager"]);
    ASSERT_TRUE(saved);
    EXPECT_EQ((*saved)["activePuzzle"]["elapsedTime"].AsFloat(), 0.0f);
    EXPECT_EQ((*saved)["savedPuzzleGroups"][0]["data"]["min_time"].AsFloat(), 0.0f);
    EXPECT_TRUE(log.Messages().empty());
}

TEST_F(GameManagerRecordTest, GroupsAreMatchedByIdAndMissingKeysReadAsDefaults) {
    // The unknown group "gone" stands first, where "easy" is configured. Matching by position
    // would give "easy" the 9 completed puzzles; matching by id ignores them.
    StartWith(
        "{\"savedPuzzleGroups\":[{\"id\":\"gone\",\"data\":{\"puzzles_completed\":9}},"
        "{\"id\":\"hard\",\"data\":{\"played\":[0,7],\"shift_amount\":2,\"puzzles_completed\":3,"
        "\"min_time\":50.5,\"total_time\":200}}],\"showIncorrectNumbers\":true}");
    const PuzzleGroupData& hard = *s.game->GetPuzzleGroup("hard");
    EXPECT_EQ(hard.playedPuzzles, std::vector<int>{0});  // 7 is beyond its one file
    EXPECT_EQ(hard.shiftAmount, 2);
    EXPECT_EQ(hard.PuzzlesCompleted, 3);
    EXPECT_FLOAT_EQ(hard.MinTime, 50.5f);
    EXPECT_FLOAT_EQ(hard.TotalTime, 200);
    EXPECT_EQ(s.game->GetPuzzleGroup("easy")->PuzzlesCompleted, 0);
    EXPECT_TRUE(s.game->ShowIncorrectNumbers());
    // A key missing from a record reads as false, although the same setting is on at a first start
    // without any record.
    EXPECT_FALSE(s.game->RemoveNumbersFromNotes());  // missing: false
    EXPECT_FALSE(s.game->HideAllPlacedNumbers());
    EXPECT_EQ(s.game->NumLevelsTillAdd, 0);
    EXPECT_FALSE(s.game->LargeText());  // a record older than the setting: off
    EXPECT_FALSE(s.game->HighlightNotes());
    EXPECT_TRUE(s.store->damaged.empty());

    // The one file was played: a new pass hands it out again.
    s.game->PlayNewGame(std::string("hard"));
    // The shift grows by one with the new pass, from the stored 2 to 3.
    EXPECT_EQ(s.game->ActivePuzzleData()->shiftAmount, 3);
}

}  // namespace
}  // namespace Fenwold::Sudoku
