/*
 * Runs a small scene with two savable managers, game and currency, against an in-memory store, and
 * checks when the save manager writes, what it writes and what it does on failure. Tests start the
 * scene, change a value, trigger a save by key, timer, pause, destruction or exit, and then read
 * the store's texts, its transaction count and the captured log. The store is held by the fixture,
 * so its texts outlast one run of the scene and a second Start with it acts as the next launch.
 * Damaged texts and failing stores come last.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/log.h"
#include "save/save_test_scene.h"

namespace Fenwold {
namespace {

// The text of a manager that still has its initial values; the 7 must agree with InitialValue.
const std::string FreshText = "{\"value\":7,\"items\":[]}";

std::string TextOf(int value) { return "{\"value\":" + std::to_string(value) + ",\"items\":[]}"; }

class SaveManagerTest : public ::testing::Test {
protected:
    std::shared_ptr<MemoryPreferenceStore> store = std::make_shared<MemoryPreferenceStore>();
    SaveTestScene game;
    LogCapture log;

    // An interval of 0 turns timed saves off, so tests that use the default see only the saves
    // they trigger.
    void Start(float saveInterval = 0) { game.Start(store, saveInterval); }
    // Counts transactions, not records: a save of both managers adds one.
    int Saves() const { return store->transactions; }
};

TEST_F(SaveManagerTest, FirstStartLoadsNothingAndTheFirstTapStoresEveryRecordAtOnce) {
    Start();
    // loads gets one entry per load, true when a stored record was handed over, so this also shows
    // that loading happened exactly once.
    EXPECT_EQ(game.game->loads, std::vector<bool>{false});
    EXPECT_EQ(game.currency->loads, std::vector<bool>{false});
    // Both registered while the save manager, created last, was found by lookup.
    EXPECT_EQ(game.saveManager->Saveables(), (std::vector<ISaveable*>{game.game, game.currency}));
    EXPECT_TRUE(store->values.empty());

    game.Press(KeyCode::Mouse0);
    EXPECT_EQ(store->values,
              (std::map<std::string, std::string>{{"currency", FreshText}, {"game", FreshText}}));
    EXPECT_EQ(Saves(), 1);  // one transaction for the whole save
}

TEST_F(SaveManagerTest, StoredRecordsAreLoadedOnTheNextStart) {
    Start();
    // Only the value is set and the changes counter is left alone, so the key press is what brings
    // the save.
    game.game->value = 42;
    game.Press(KeyCode::Return);
    // Starting again with the same store builds new managers: loads holds a single true, without
    // the false of the first run.
    game.Start(store);
    EXPECT_EQ(game.game->loads, std::vector<bool>{true});
    EXPECT_EQ(game.game->value, 42);
    EXPECT_EQ(game.currency->value, TestManager<2>::InitialValue);
}

TEST_F(SaveManagerTest, OnlyReturnKeypadFiveAndTheFirstMouseButtonSave) {
    Start();
    const struct {
        KeyCode key;
        int saves;
    } cases[] = {{KeyCode::Return, 1},      {KeyCode::Keypad5, 1}, {KeyCode::Mouse0, 1},
                 {KeyCode::KeypadEnter, 0}, {KeyCode::Alpha5, 0},  {KeyCode::Mouse1, 0},
                 {KeyCode::Space, 0}};
    for (const auto& c : cases) {
        const int before = Saves();
        game.Press(c.key);
        // The extra frame would reveal a save repeated after the press, since the difference below
        // covers both frames.
        game.Frame();  // a key held down saves once, when it goes down
        EXPECT_EQ(Saves() - before, c.saves) << KeyName(c.key);
    }
}

TEST_F(SaveManagerTest, RegisteringTwiceWarnsAndKeepsOneEntry) {
    Start();
    game.saveManager->Register(*game.game);
    EXPECT_TRUE(log.Contains("[SaveManager] The ISaveable game has already been registed"));
    // Still the two entries from the start, game and currency.
    EXPECT_EQ(game.saveManager->Saveables().size(), 2u);
}

// A savable that is not a component: unregistering saves it whether or not it was there.
struct Loose : ISaveable {
    std::string SaveId() const override { return "loose"; }
    // The save manager asks this first; when it is false, a direct Save writes nothing.
    bool ShouldSave() const override { return should; }
    void SetShouldSave(bool value) override { should = value; }
    SaveRecord Save() override { return SaveRecord().Set("n", 1); }
    bool should = true;
};

TEST_F(SaveManagerTest, UnregisterSavesFirstAndTellsWhetherItWasRegistered) {
    Start();
    Loose loose;
    game.saveManager->Register(loose);
    EXPECT_TRUE(game.saveManager->Unregister(loose));
    EXPECT_EQ(store->values["loose"], "{\"n\":1}");
    // Removing the text proves that the second Unregister writes it again, although it returns
    // false because the object was no longer registered.
    store->values.erase("loose");
    EXPECT_FALSE(game.saveManager->Unregister(loose));
    EXPECT_EQ(store->values["loose"], "{\"n\":1}");

    loose.should = false;  // not saved at all
    store->values.erase("loose");
    game.saveManager->Save(loose);
    EXPECT_FALSE(store->values.contains("loose"));
}

// One frame of the timed test; saves is a running total, not the number added by the step.
struct TimelineStep {
    double advance;  // seconds of wall clock before the frame
    bool press;      // Return goes down in that frame
    int saves;       // total saves after it
};

TEST_F(SaveManagerTest, TimedSaveComesAtTheIntervalAfterTheLastSaveOfAnyKind) {
    Start(30);
    // The clock stands at 29.5, 30, 40, 65, 70 and 100 seconds after the start. The tap at 40
    // moves the next timed save from 60 to 70, so nothing is added at 65. At 100 the timed save
    // and the tap each write, taking the total from 3 to 5.
    const TimelineStep steps[] = {
        {29.5, false, 0}, {0.5, false, 1},  // 30 s after the start
        {10, true, 2},                      // a tap re-arms the timer: next at 70 s
        {25, false, 2},   {5, false, 3},    //
        {30, true, 5},                      // due and tapped in one frame: both save
    };
    int frame = 0;
    for (const TimelineStep& step : steps) {
        // The interval is measured on this clock, not on frame time: every frame gets the same
        // 0.016 seconds, which would add up to far less than 30.
        game.clock->Advance(step.advance);
        if (step.press) game.scene->GetInput().PressKey(KeyCode::Return);
        game.scene->RunFrame(0.016f);
        EXPECT_EQ(Saves(), step.saves) << "step " << frame;
        ++frame;
    }
}

TEST_F(SaveManagerTest, WithoutIntervalOnlyPressesPauseAndExitSave) {
    Start(0);
    for (int i = 0; i < 5; ++i) game.Frame(1000);
    EXPECT_EQ(Saves(), 0);
    // Losing and regaining focus must not save; of the scene's state changes here, only going into
    // pause does, and resuming adds nothing.
    game.scene->SetFocus(false);
    game.scene->SetFocus(true);
    EXPECT_EQ(Saves(), 0);
    game.scene->SetPaused(true);
    EXPECT_EQ(Saves(), 1);
    game.scene->SetPaused(false);
    EXPECT_EQ(Saves(), 1);
    game.Press(KeyCode::Keypad5);
    EXPECT_EQ(Saves(), 2);
    // The value changes after the last counted save, so finding 3 in the store proves that exit
    // wrote it.
    game.game->value = 3;
    game.Stop();  // exit
    EXPECT_EQ(store->values["game"], TextOf(3));
}

TEST_F(SaveManagerTest, DestroyedManagerIsSavedOnceMoreAndSkippedAfterwards) {
    Start();
    game.game->value = 5;
    game.scene->Destroy(game.game->Object());
    game.Frame();
    EXPECT_EQ(store->values["game"], TextOf(5));
    // One transaction in all: the manager's last save on its way out, with no second one from the
    // frame.
    EXPECT_EQ(Saves(), 1);
    // The list holds plain pointers, so the destroyed manager must be gone from it before the next
    // save walks through it.
    EXPECT_EQ(game.saveManager->Saveables(), std::vector<ISaveable*>{game.currency});

    // A marker that no manager would write: if the next save still included game, it would be
    // overwritten.
    store->values["game"] = "left alone";
    game.currency->value = 6;
    game.Press(KeyCode::Return);
    EXPECT_EQ(store->values["game"], "left alone");
    EXPECT_EQ(store->values["currency"], TextOf(6));
}

TEST_F(SaveManagerTest, DestroyedSaveManagerSavesEveryRecordAndManagersGoQuietlyAfterIt) {
    Start();
    game.game->value = 11;
    game.currency->value = 12;
    game.scene->Destroy(game.saveManager->Object());
    game.Frame();
    EXPECT_FALSE(SaveManager::Exists());
    EXPECT_EQ(store->values["game"], TextOf(11));
    EXPECT_EQ(store->values["currency"], TextOf(12));
    // Stopping takes down the remaining managers while no save manager exists. They must neither
    // ask for its instance, which would log the message below, nor cause another save, so the
    // count stays at 1.
    game.Stop();
    EXPECT_FALSE(log.ContainsPart("Returning null instance"));
    EXPECT_EQ(Saves(), 1);
}

TEST_F(SaveManagerTest, RecordThatCannotBeWrittenKeepsItsTextAndTheOthersAreSaved) {
    Start();
    // Stores good texts for both managers first, so that there is an earlier text for the failing
    // record to keep.
    game.Press(KeyCode::Return);
    // Makes the record of game impossible to write, while currency stays writable.
    game.game->recordHasHole = true;
    game.game->value = 9;
    game.currency->value = 8;
    game.Press(KeyCode::Return);

    const auto messages = log.Messages();
    auto it = std::find_if(messages.begin(), messages.end(), [](const LogMessage& m) {
        return m.text == "An exception occured while saving game";
    });
    // The iterator is dereferenced next, so a missing message has to end the test here; the check
    // on it + 1 does the same for the entry after it.
    ASSERT_NE(it, messages.end());
    EXPECT_EQ(it->level, LogLevel::Error);
    ASSERT_NE(it + 1, messages.end());  // then the error itself
    EXPECT_EQ((it + 1)->level, LogLevel::Error);
    EXPECT_FALSE((it + 1)->text.empty());
    // The failure stays with its own record: game keeps the text of the first save, and currency
    // gets its new value in the same save.
    EXPECT_EQ(store->values["game"], FreshText);
    EXPECT_EQ(store->values["currency"], TextOf(8));
}

TEST_F(SaveManagerTest, FailingStoreChangesNothingAndIsReportedOnceUntilItWorksAgain) {
    Start();
    game.Press(KeyCode::Return);
    const auto before = store->values;
    // Any non-empty text makes the store refuse writes and becomes the reason in the log.
    store->failWrites = "disk full";
    game.game->value = 1;
    game.Press(KeyCode::Return);
    // A second refused save, by pause this time; the count of 1 below shows that repeated failures
    // are not reported again.
    game.scene->SetPaused(true);
    EXPECT_EQ(store->values, before);
    EXPECT_EQ(
        log.Count("[SaveManager] The save could not be stored, the earlier stored texts stay: "
                  "disk full"),
        1);

    store->failWrites.clear();
    game.Press(KeyCode::Return);
    EXPECT_TRUE(log.Contains("[SaveManager] Saving works again"));
    EXPECT_EQ(store->values["game"], TextOf(1));
}

TEST_F(SaveManagerTest, WithoutAStoreTheGameRunsAndSaysOnceThatItDoesNotSave) {
    // Start, key press, pause and exit all pass without a store, and together they may log the
    // message only once.
    game.Start(nullptr);
    EXPECT_EQ(game.game->loads, std::vector<bool>{false});
    game.Press(KeyCode::Return);
    game.scene->SetPaused(true);
    game.Stop();
    EXPECT_EQ(log.Count("[SaveManager] There is no preference store; the game runs without saving"),
              1);
}

// One kind of damaged text; the same reason must appear in the log and in the entry kept aside.
struct Damage {
    const char* name;
    std::string text;
    std::string reason;
};

TEST_F(SaveManagerTest, DamagedTextIsLoggedKeptAsideAndTheManagerStartsFresh) {
    // The cases fail at different stages: the first is not JSON at all, while the second parses
    // well and fails only when the manager asks for a list and finds the number 5. Empty text
    // would parse to a none node, yet here it counts as damage.
    const Damage cases[] = {
        {"not JSON", "{\"value\":3,", "the text is not well-formed JSON"},
        {"wrong shape", "{\"value\":3,\"items\":5}",
         "loading it failed: expected a list but found number"},
        {"empty", "", "the text is empty"},
        // Deep enough to overflow the stack of a recursive reader or printer.
        {"nested too deep", std::string(10000, '[') + std::string(10000, ']'),
         "the text nests deeper than 32 levels"},
    };
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own store, so the count of one damaged entry below is not raised by
        // earlier cases.
        store = std::make_shared<MemoryPreferenceStore>();
        store->values = {{"game", c.text}, {"currency", TextOf(4)}};
        log.Clear();
        Start();

        EXPECT_TRUE(log.Contains("[SaveManager] The stored text of game is damaged (" + c.reason +
                                 "); the whole text is kept aside, and game starts from its "
                                 "initial values"));
        // Only the last load matters: whatever was tried with the damaged text, the manager must
        // end with a load that has no record.
        EXPECT_EQ(game.game->loads.back(), false);
        EXPECT_EQ(game.game->value, GameLike::InitialValue);
        // Damage to one record must not spread: currency still loads its stored 4.
        EXPECT_EQ(game.currency->value, 4);
        ASSERT_EQ(store->damaged.size(), 1u);
        EXPECT_EQ(store->damaged[0].key, "game");
        EXPECT_EQ(store->damaged[0].text, c.text);
        EXPECT_EQ(store->damaged[0].reason, c.reason);
        // The time is kept in whole seconds, so the clock is rounded down before comparing.
        EXPECT_EQ(store->damaged[0].foundAt,
                  std::chrono::floor<std::chrono::seconds>(game.clock->NowUtc()));
        // Nothing else changes until the next save replaces the text.
        EXPECT_EQ(store->values,
                  (std::map<std::string, std::string>{{"currency", TextOf(4)}, {"game", c.text}}));
        game.Press(KeyCode::Return);
        EXPECT_EQ(store->values["game"], FreshText);
        // The save replaces the damaged text under its key, but the copy kept aside remains and no
        // second one is added.
        EXPECT_EQ(store->damaged.size(), 1u);
    }
}

// When a damaged text cannot be set aside, or the store cannot be read, the next save could
// destroy the only copy of a record, so nothing is saved in this run.
TEST_F(SaveManagerTest, StoreThatCannotKeepOrReadATextIsNotWrittenAgain) {
    struct Case {
        const char* name;
        // A pointer to member lets each case choose which of the store's two failure texts to set.
        std::string MemoryPreferenceStore::*failure;
        std::string expected;
    };
    const Case cases[] = {
        {"keeping aside fails", &MemoryPreferenceStore::failWrites,
         "[SaveManager] The damaged text of game could not be kept aside: read-only; "
         "the game runs without saving"},
        {"reading fails", &MemoryPreferenceStore::failReads,
         "[SaveManager] Reading the stored text of game failed: I/O error; "
         "the game runs without saving"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store = std::make_shared<MemoryPreferenceStore>();
        // The text is malformed, so a start that can read it must try to keep it aside, and that
        // needs a write. When reads fail, its content is never reached.
        store->values = {{"game", "{broken"}};
        (*store).*c.failure =
            c.failure == &MemoryPreferenceStore::failWrites ? "read-only" : "I/O error";
        log.Clear();
        Start();
        EXPECT_TRUE(log.Contains(c.expected));
        EXPECT_EQ(game.game->value, GameLike::InitialValue);
        (*store).*c.failure = "";
        // The store works again by now, yet neither the key press nor the exit may write: the
        // decision made at start holds for the whole run, and the broken text stays as it was.
        game.Press(KeyCode::Return);
        game.Stop();
        EXPECT_EQ(store->values, (std::map<std::string, std::string>{{"game", "{broken"}}));
    }
}

}  // namespace
}  // namespace Fenwold
