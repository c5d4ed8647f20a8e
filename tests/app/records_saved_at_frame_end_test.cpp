// The game scene played in-process: a change to any record, made by the code a button or a
// key calls, is in the store at the end of its frame, with no save key going down.

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "ads/mobile_ads_manager.h"
#include "board/puzzle_board_cell.h"
#include "engine/log.h"
#include "game/currency_manager.h"
#include "game/game_manager.h"
#include "glue/lang3sg.h"
#include "scene_run.h"
#include "sound/sound_manager.h"
#include "ui/theme_manager.h"

namespace Fenwold::Sudoku::Testing {
namespace {

using Json = nlohmann::json;

// Plays the game scene in-process over a store in memory, makes one change at a time, and reads
// the stored JSON and the store's transaction count to see when each change is saved. The fixture
// builds one SceneRun per test, and its constructor has already started the game and played two
// frames. One test walks a table of changes on a single scene. The other follows the mistake count
// into the store, then builds new scenes over edited copies of that record to check how it is read
// back.
class RecordsSavedAtFrameEnd : public ::testing::Test {
protected:
    // Mistake is static, so it outlives a scene. Zeroing it here and in the destructor keeps a
    // count from passing between tests. Member initialisers run first, so the scene is already
    // built by now.
    RecordsSavedAtFrameEnd() { PuzzleBoardCell::Mistake = 0; }
    ~RecordsSavedAtFrameEnd() override { PuzzleBoardCell::Mistake = 0; }

    // An id with nothing stored gives a null Json; a stored text that does not parse throws and so
    // fails the test.
    Json Stored(const std::string& id) const {
        const auto it = store.values.find(id);
        return it == store.values.end() ? Json() : Json::parse(it->second);
    }

    // Declared before `run`, so it is there while the scene is built and is destroyed after it.
    LogCapture log;
    std::unique_ptr<SceneRun> run = std::make_unique<SceneRun>();
    // This and `parts` point into `*run`: `run` must be declared above them, and neither may be
    // used after run.reset().
    MemoryPreferenceStore& store = *run->store;
    const GameScene& parts = run->parts;
};

TEST_F(RecordsSavedAtFrameEnd, EveryChangeOfEveryRecordIsStoredAtTheEndOfItsFrame) {
    // The rows share one scene and run in order, so a row starts from what the last one left:
    // giving 2 hints must end at 5, and spending 4 of those leaves 1.
    const struct {
        const char* change;
        std::function<void(const GameScene&)> make;
        const char* saveId;
        // A pointer rather than a plain key, so that nested values such as /amounts/hints are read
        // by the same call as top-level ones.
        Json::json_pointer key;
        Json value;
    } changes[] = {
        {"theme", [](const GameScene& p) { p.themes->SetActiveTheme(kDarkTheme); }, "theme_manager",
         Json::json_pointer("/active_theme_index"), kDarkTheme},
        {"music",
         [](const GameScene& p) {
             p.sounds->SetSoundTypeOnOff(SoundManager::SoundType::Music, false);
         },
         "sound_manager", Json::json_pointer("/is_music_on"), false},
        {"sound effects",
         [](const GameScene& p) {
             p.sounds->SetSoundTypeOnOff(SoundManager::SoundType::SoundEffect, false);
         },
         "sound_manager", Json::json_pointer("/is_sound_effects_on"), false},
        {"setting mistakes", [](const GameScene& p) { p.game->SetGameSetting("mistakes", false); },
         "game_manager", Json::json_pointer("/showIncorrectNumbers"), false},
        {"setting notes", [](const GameScene& p) { p.game->SetGameSetting("notes", false); },
         "game_manager", Json::json_pointer("/removeNumbersFromNotes"), false},
        {"setting numbers", [](const GameScene& p) { p.game->SetGameSetting("numbers", false); },
         "game_manager", Json::json_pointer("/hideAllPlacedNumbers"), false},
        {"hints given", [](const GameScene& p) { p.currency->Give("hints", 2); },
         "currency_manager", Json::json_pointer("/amounts/hints"), 5},
        {"hints spent", [](const GameScene& p) { p.currency->TrySpend("hints", 4); },
         "currency_manager", Json::json_pointer("/amounts/hints"), 1},
        {"consent", [](const GameScene& p) { p.ads.manager->SetConsentStatus(1); },
         "mobile_ads_manager", Json::json_pointer("/consent_status"),
         static_cast<int>(ConsentType::Personalized)},
        {"ads removed", [](const GameScene& p) { p.ads.manager->RemoveAds(); },
         "mobile_ads_manager", Json::json_pointer("/ads_removed"), true},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.change);
        const int before = store.transactions;
        c.make(parts);
        EXPECT_EQ(store.transactions, before) << "stored before the frame ended";
        run->driver->Frames(1);
        // Exactly one transaction per change: more would mean the same change was written twice.
        EXPECT_EQ(store.transactions, before + 1);
        // A missing key falls back to null, which equals none of the expected values.
        EXPECT_EQ(Stored(c.saveId).value(c.key, Json()), c.value);
        // Nothing changed since: no more saves.
        run->driver->Frames(2);
        // Saving on every frame would give before + 3 here.
        EXPECT_EQ(store.transactions, before + 1);
    }
}

// The game's mistakes go with it: a count, a reset, and a restored record's count.
TEST_F(RecordsSavedAtFrameEnd, TheGamesMistakesAreStoredBesideItAndReadBack) {
    // The mistakes are checked on a game in progress, so a line that does not run ends the test.
    for (const char* line : {"tap NewGameButton", "wait 0.5", "tap EasyButton", "wait 0.5"}) {
        const Outcome<void> ran = run->driver->RunLine(line);
        ASSERT_TRUE(ran) << ran.Reason();
    }
    // An absent key would read as null, not 0, so this also shows that a zero count is written
    // out.
    EXPECT_EQ(Stored("game_manager")["activePuzzleMistakes"], 0);
    parts.game->SetActiveMistakes(2);
    run->driver->Frames(1);
    EXPECT_EQ(Stored("game_manager")["activePuzzleMistakes"], 2);
    // The reset comes through the glue instead of the game manager, and must reach the store all
    // the same.
    parts.glue->MistakeNull();
    run->driver->Frames(1);
    EXPECT_EQ(Stored("game_manager")["activePuzzleMistakes"], 0);

    // Reading: absent (an older record) is 0, a number is kept, a negative one is damage
    // that costs nothing else.
    const Json record = Stored("game_manager");
    run.reset();  // one game scene at a time: its managers are singletons
    const struct {
        const char* name;
        Json mistakes;  // null: no key
        int read;
        bool setAside;
    } cases[] = {
        {"older record", nullptr, 0, false},
        {"lost game", 3, 3, false},
        {"negative", -1, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Json r = record;
        // Null in the table means the key is taken out, not that a null is stored.
        if (c.mistakes.is_null())
            r.erase("activePuzzleMistakes");
        else
            r["activePuzzleMistakes"] = c.mistakes;
        // A marker: reading 7 back shows that the rest of the record survived, even beside a
        // damaged count.
        r["NumLevelsTillAdd"] = 7;
        auto other = std::make_shared<MemoryPreferenceStore>();
        other->values["game_manager"] = r.dump();
        // Loading is over once this is built. It is destroyed at the end of each pass, before the
        // next scene is made.
        const SceneRun again("English", other);
        const GameManager& loaded = *again.parts.game;
        EXPECT_EQ(loaded.ActiveMistakes(), c.read);
        EXPECT_NE(loaded.ActivePuzzleData(), nullptr);
        EXPECT_EQ(loaded.NumLevelsTillAdd, 7);
        // Only -1 puts the text among the damaged ones; 3 is a valid count.
        EXPECT_EQ(other->damaged.size(), c.setAside ? 1u : 0u);
    }
}

}  // namespace
}  // namespace Fenwold::Sudoku::Testing
