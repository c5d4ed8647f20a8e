#include <gtest/gtest.h>

#include "engine/log.h"
#include "platform/web/browser_store.h"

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
    store.SetMany({{"GameManager", "{\"a\":1}"}, {"SoundManager", "{}"}});
    EXPECT_EQ(area.items.at("fenwold-sudoku/save/GameManager"), "{\"a\":1}");
    EXPECT_EQ(store.Get("GameManager"), "{\"a\":1}");
    EXPECT_EQ(store.Get("Missing"), std::nullopt);
    EXPECT_EQ(store.GetAll(), (std::vector<StoredEntry>{{"GameManager", "{\"a\":1}"},
                                                        {"SoundManager", "{}"}}));
    store.ReplaceAll({{"ThemeManager", "{\"t\":1}"}});
    EXPECT_EQ(store.GetAll(), (std::vector<StoredEntry>{{"ThemeManager", "{\"t\":1}"}}));
    EXPECT_EQ(area.items.at("other-app"), "theirs");
}

TEST(BrowserStore, AFullStorageChangesNothingIsReportedOnceAndSavingResumes) {
    LogCapture log;
    MemoryStorageArea area;
    BrowserStore store(area, "p/", "tab-1");
    store.Claim();
    store.SetMany({{"A", "old-a"}, {"B", "old-b"}});
    area.limit = 0;
    for (const auto& [k, v] : area.items) area.limit += k.size() + v.size();
    area.limit += 4;  // room for a slightly longer A, not for a longer B as well
    for (int i = 0; i < 3; ++i)
        EXPECT_THROW(store.SetMany({{"A", "new-a1"}, {"B", "new-b-longer"}}), PreferenceStoreError);
    EXPECT_EQ(store.Get("A"), "old-a");  // the first write of the transaction was put back
    EXPECT_EQ(store.Get("B"), "old-b");
    EXPECT_EQ(CountContaining(log, "storage for this site is full"), 1);

    area.limit = 1 << 20;
    store.SetMany({{"A", "new-a"}});
    EXPECT_EQ(store.Get("A"), "new-a");
    area.limit = 0;
    EXPECT_THROW(store.SetMany({{"A", "again-full"}}), PreferenceStoreError);
    EXPECT_EQ(CountContaining(log, "storage for this site is full"), 2);  // a new episode
}

TEST(BrowserStore, AStorageThatRefusesEveryWriteThrowsAndKeepsTheValues) {
    MemoryStorageArea area;
    BrowserStore store(area, "p/", "tab-1");
    store.Claim();
    store.SetMany({{"A", "kept"}});
    area.failing = true;
    EXPECT_THROW(store.SetMany({{"A", "lost"}}), PreferenceStoreError);
    EXPECT_EQ(store.Get("A"), "kept");
}

TEST(BrowserStore, TheNewestTabTakesTheSavesOverAndTheOlderOneStopsWriting) {
    LogCapture log;
    MemoryStorageArea area;  // one storage, two tabs
    BrowserStore older(area, "p/", "tab-old");
    older.Claim();
    older.SetMany({{"GameManager", "from-old"}});
    int told = 0;
    older.OnSavesTakenOver = [&] { ++told; };

    BrowserStore newer(area, "p/", "tab-new");
    newer.Claim();
    EXPECT_EQ(newer.Get("GameManager"), "from-old");  // the game continues in the new tab
    newer.SetMany({{"GameManager", "from-new"}});

    EXPECT_FALSE(older.OwnsSaves());
    EXPECT_TRUE(newer.OwnsSaves());
    EXPECT_THROW(older.SetMany({{"GameManager", "stale"}}), PreferenceStoreError);
    EXPECT_THROW(older.ReplaceAll({}), PreferenceStoreError);
    EXPECT_THROW(older.KeepDamaged("X", "bad", UtcTime{}, "why"), PreferenceStoreError);
    EXPECT_EQ(newer.Get("GameManager"), "from-new");
    EXPECT_EQ(older.Get("GameManager"), "from-new");  // reading still works
    EXPECT_EQ(told, 1);
    EXPECT_EQ(CountContaining(log, "opened in another tab"), 1);

    // Reloading the older tab makes it the newest.
    older.Claim();
    older.SetMany({{"GameManager", "old-again"}});
    EXPECT_THROW(newer.SetMany({{"GameManager", "x"}}), PreferenceStoreError);
    EXPECT_EQ(older.Get("GameManager"), "old-again");
}

TEST(BrowserStore, DamagedTextsAreKeptOnceInOrderAndAnUnreadableListIsIgnored) {
    LogCapture log;
    MemoryStorageArea area;
    BrowserStore store(area, "p/", "t");
    store.Claim();
    const UtcTime first{std::chrono::seconds(1000)};
    store.KeepDamaged("GameManager", "{broken", first + std::chrono::milliseconds(700), "not JSON");
    store.KeepDamaged("GameManager", "{broken", first + std::chrono::seconds(9), "again");
    store.KeepDamaged("SoundManager", "", first + std::chrono::seconds(5), "empty");
    EXPECT_EQ(
        store.GetDamaged(),
        (std::vector<DamagedText>{{"GameManager", "{broken", first, "not JSON"},
                                  {"SoundManager", "", first + std::chrono::seconds(5), "empty"}}));
    // A list kept before reasons were reads with none.
    area.items["p/damaged"] = R"([{"key":"GameManager","text":"{","foundAt":7}])";
    EXPECT_EQ(
        store.GetDamaged(),
        (std::vector<DamagedText>{{"GameManager", "{", UtcTime{std::chrono::seconds(7)}, ""}}));
    EXPECT_TRUE(store.GetAll().empty());  // kept apart from the values

    area.items["p/damaged"] = "not json";
    EXPECT_TRUE(store.GetDamaged().empty());
    EXPECT_EQ(CountContaining(log, "damaged saves is unreadable"), 1);
}

}  // namespace
}  // namespace Fenwold
