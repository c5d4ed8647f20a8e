#include "platform/web/browser_store.h"

#include <gtest/gtest.h>

#include "engine/log.h"

namespace Fenwold {
namespace {

int CountContaining(const LogCapture& log, const std::string& part) {
    int n = 0;
    for (const auto& m : log.Messages()) n += m.text.find(part) != std::string::npos ? 1 : 0;
    return n;
}

TEST(BrowserStore, KeepsValuesUnderItsPrefixAndLeavesOtherKeysAlone) {
    MemoryStorageArea area;
    area.items["other-app"] = "theirs";
    BrowserStore store(area, "fenwold-sudoku/", "tab-1");
    store.Claim();
    EXPECT_TRUE(store.SetMany({{"GameManager", "{\"a\":1}"}, {"SoundManager", "{}"}}));
    EXPECT_EQ(area.items.at("fenwold-sudoku/save/GameManager"), "{\"a\":1}");
    EXPECT_EQ(store.Get("GameManager"), "{\"a\":1}");
    EXPECT_EQ(store.Get("Missing"), std::nullopt);
    EXPECT_EQ(store.GetAll(),
              (std::vector<StoredEntry>{{"GameManager", "{\"a\":1}"}, {"SoundManager", "{}"}}));
    EXPECT_TRUE(store.ReplaceAll({{"ThemeManager", "{\"t\":1}"}}));
    EXPECT_EQ(store.GetAll(), (std::vector<StoredEntry>{{"ThemeManager", "{\"t\":1}"}}));
    EXPECT_EQ(area.items.at("other-app"), "theirs");
}

TEST(BrowserStore, AFullStorageChangesNothingIsReportedOnceAndSavingResumes) {
    LogCapture log;
    MemoryStorageArea area;
    BrowserStore store(area, "p/", "tab-1");
    store.Claim();
    EXPECT_TRUE(store.SetMany({{"A", "old-a"}, {"B", "old-b"}}));
    area.limit = 0;
    for (const auto& [k, v] : area.items) area.limit += k.size() + v.size();
    area.limit += 4;  // room for a slightly longer A, not for a longer B as well
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(store.SetMany({{"A", "new-a1"}, {"B", "new-b-longer"}}));
    EXPECT_EQ(store.Get("A"), "old-a");  // the first write of the transaction was put back
    EXPECT_EQ(store.Get("B"), "old-b");
    EXPECT_EQ(CountContaining(log, "storage for this site is full"), 1);

    area.limit = 1 << 20;
    EXPECT_TRUE(store.SetMany({{"A", "new-a"}}));
    EXPECT_EQ(store.Get("A"), "new-a");
    area.limit = 0;
    EXPECT_FALSE(store.SetMany({{"A", "again-full"}}));
    EXPECT_EQ(CountContaining(log, "storage for this site is full"), 2);  // a new episode
}

TEST(BrowserStore, AStorageThatRefusesEveryWriteThrowsAndKeepsTheValues) {
    MemoryStorageArea area;
    BrowserStore store(area, "p/", "tab-1");
    store.Claim();
    EXPECT_TRUE(store.SetMany({{"A", "kept"}}));
    area.failing = true;
    EXPECT_FALSE(store.SetMany({{"A", "lost"}}));
    EXPECT_EQ(store.Get("A"), "kept");
}

TEST(BrowserStore, TheNewestTabTakesTheSavesOverAndTheOlderOneStopsWriting) {
    LogCapture log;
    MemoryStorageArea area;  // one storage, two tabs
    BrowserStore older(area, "p/", "tab-old");
    older.Claim();
    EXPECT_TRUE(older.SetMany({{"GameManager", "from-old"}}));
    int told = 0;
    older.OnSavesTakenOver = [&] { ++told; };

    BrowserStore newer(area, "p/", "tab-new");
    newer.Claim();
    EXPECT_EQ(newer.Get("GameManager"), "from-old");  // the game continues in the new tab
    EXPECT_TRUE(newer.SetMany({{"GameManager", "from-new"}}));

    EXPECT_FALSE(older.OwnsSaves());
    EXPECT_TRUE(newer.OwnsSaves());
    EXPECT_FALSE(older.SetMany({{"GameManager", "stale"}}));
    EXPECT_FALSE(older.ReplaceAll({}));
    EXPECT_FALSE(older.KeepDamaged("X", "bad", UtcTime{}, "why"));
    EXPECT_EQ(newer.Get("GameManager"), "from-new");
    EXPECT_EQ(older.Get("GameManager"), "from-new");  // reading still works
    EXPECT_EQ(told, 1);
    EXPECT_EQ(CountContaining(log, "opened in another tab"), 1);

    // Reloading the older tab makes it the newest.
    older.Claim();
    EXPECT_TRUE(older.SetMany({{"GameManager", "old-again"}}));
    EXPECT_FALSE(newer.SetMany({{"GameManager", "x"}}));
    EXPECT_EQ(older.Get("GameManager"), "old-again");
}

TEST(BrowserStore, DamagedTextsAreKeptOnceInOrderAndAnUnreadableListIsIgnored) {
    LogCapture log;
    MemoryStorageArea area;
    BrowserStore store(area, "p/", "t");
    store.Claim();
    const UtcTime first{std::chrono::seconds(1000)};
    EXPECT_TRUE(store.KeepDamaged("GameManager", "{broken", first + std::chrono::milliseconds(700),
                                  "not JSON"));
    EXPECT_TRUE(
        store.KeepDamaged("GameManager", "{broken", first + std::chrono::seconds(9), "again"));
    EXPECT_TRUE(store.KeepDamaged("SoundManager", "", first + std::chrono::seconds(5), "empty"));
    EXPECT_EQ(
        store.GetDamaged(),
        (std::vector<DamagedText>{{"GameManager", "{broken", first, "not JSON"},
                                  {"SoundManager", "", first + std::chrono::seconds(5), "empty"}}));
    // A list kept before reasons were reads with none.
    area.items["p/damaged"] = R"([{"key":"GameManager","text":"{","foundAt":7}])";
    EXPECT_EQ(
        store.GetDamaged(),
        (std::vector<DamagedText>{{"GameManager", "{", UtcTime{std::chrono::seconds(7)}, ""}}));
    EXPECT_EQ(store.GetAll(), std::vector<StoredEntry>{});  // kept apart from the values

    area.items["p/damaged"] = "not json";
    EXPECT_EQ(store.GetDamaged(), std::vector<DamagedText>{});
    EXPECT_EQ(CountContaining(log, "damaged saves is unreadable"), 1);
}

// A list of damaged texts that does not read (a key that is a number, not a list at all)
// is kept as a damaged text of its own, so keeping the next one works and loses nothing.
TEST(BrowserStore, AnUnreadableDamagedListIsKeptAsideAndTheNextTextIsStillKept) {
    const UtcTime at{std::chrono::seconds(2000)};
    const std::vector<std::string> lists = {
        R"([{"key":7,"text":"x","foundAt":1}])",
        R"([{"key":"GameManager","text":"{old","foundAt":1},{"key":"A","text":["no"]}])",
        R"({"key":"not a list"})",
        "not json",
        R"([{"key":"A","text":"t","foundAt":"yesterday"}])",
    };
    for (const std::string& list : lists) {
        SCOPED_TRACE(list);
        LogCapture log;
        MemoryStorageArea area;
        BrowserStore store(area, "p/", "t");
        store.Claim();
        area.items["p/damaged"] = list;
        EXPECT_TRUE(store.GetDamaged());
        ASSERT_TRUE(store.KeepDamaged("GameManager", "{new", at, "not JSON"));
        const auto damaged = store.GetDamaged();
        ASSERT_TRUE(damaged) << damaged.Reason();
        const std::vector<DamagedText>& kept = *damaged;
        ASSERT_FALSE(kept.empty());
        EXPECT_EQ(kept.back(), (DamagedText{"GameManager", "{new", at, "not JSON"}));
        // What did not read is among the kept texts, under the list's own key.
        bool listKept = false;
        for (const DamagedText& d : kept) listKept = listKept || d.key == "p/damaged";
        EXPECT_TRUE(listKept);
        EXPECT_EQ(store.Troubles().Now(), StoreTrouble::None);
    }
}

TEST(BrowserStore, AHugeDamagedTextIsCutWithItsLengthNotedSoItFitsBesideTheOriginal) {
    MemoryStorageArea area;
    area.limit = 5 * 1024 * 1024;
    BrowserStore store(area, "p/", "t");
    store.Claim();
    // A 3 MB text under its key: a whole copy of it would not fit in the quota.
    std::string huge(3 * 1024 * 1024, 'x');
    huge.replace(65535, 2, "\xC3\xA9");  // a letter of two bytes where the cut falls
    EXPECT_TRUE(store.SetMany({{"game_manager", huge}}));
    ASSERT_TRUE(store.KeepDamaged("game_manager", huge, UtcTime{}, "not JSON"));
    const auto damaged = store.GetDamaged();
    ASSERT_TRUE(damaged) << damaged.Reason();
    const std::vector<DamagedText>& kept = *damaged;
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_LT(kept[0].text.size(), 70u * 1024);
    EXPECT_EQ(kept[0].text.substr(0, 1000), huge.substr(0, 1000));
    EXPECT_NE(kept[0].text.find("[cut; " + std::to_string(huge.size()) + " bytes in all]"),
              std::string::npos);
    EXPECT_EQ(kept[0].text.find("\xC3 "), std::string::npos);  // not cut inside the letter
    EXPECT_EQ(store.Get("game_manager"), huge);                // the original stays
    EXPECT_TRUE(store.SetMany({{"game_manager", "{}"}}));      // and the next save goes in
    EXPECT_EQ(store.Get("game_manager"), "{}");
}

TEST(BrowserStore, SaysWhatKeepsItFromSaving) {
    MemoryStorageArea area;
    BrowserStore store(area, "p/", "t");
    store.Claim();
    EXPECT_EQ(store.Troubles().Now(), StoreTrouble::None);
    area.limit = 0;
    EXPECT_FALSE(store.SetMany({{"A", "a"}}));
    EXPECT_EQ(store.Troubles().Now(), StoreTrouble::Full);
    area.limit = 1 << 20;
    EXPECT_TRUE(store.SetMany({{"A", "a"}}));
    EXPECT_EQ(store.Troubles().Now(), StoreTrouble::None);
    // A damaged text that cannot be kept even cut: saving stops, and says so.
    area.limit = 0;
    for (const auto& [k, v] : area.items) area.limit += k.size() + v.size();
    EXPECT_FALSE(store.KeepDamaged("A", "bad", UtcTime{}, "not JSON"));
    EXPECT_EQ(store.Troubles().Now(), StoreTrouble::Stopped);
    area.limit = 1 << 20;
    EXPECT_TRUE(store.SetMany({{"A", "b"}}));
    EXPECT_EQ(store.Troubles().Now(), StoreTrouble::Stopped);
}

}  // namespace
}  // namespace Fenwold
