/*
 * Tests the SQLite preference store at two levels. A typed suite runs the same contract on the
 * in-memory store and on the SQLite one, so both must agree on keys, order and damaged texts. The
 * remaining tests concern the file: creating it, adding a column to an older one, refusing
 * unusable paths, and keeping a write whole when it is refused, locked out or followed by a kill.
 * RawConnection plays the other program that inspects the file or gets in the way.
 */
#include "platform/desktop/sqlite_preference_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/log.h"
#include "engine/preference_store.h"
#include "save/temp_folder.h"

namespace Fenwold {
namespace {

using namespace std::chrono_literals;
using Entries = std::vector<StoredEntry>;

// A failed opening is recorded with its reason and gives null. The function cannot stop the test
// itself, so tests that go on to use the store assert on the pointer first.
std::unique_ptr<SqlitePreferenceStore> OpenOrFail(const std::filesystem::path& folder,
                                                  SqlitePreferenceStore::Options options = {}) {
    auto store = SqlitePreferenceStore::Open(folder, options);
    EXPECT_TRUE(store) << store.Reason();
    return store ? std::move(*store) : nullptr;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // Stream buffer iterators take every byte, white space included, so the comparison with the
    // original text is exact.
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
    // The stream is a temporary and closes at the end of the statement, so the text is in the file
    // before the caller opens it. Existing content is replaced.
    std::ofstream(path, std::ios::binary) << text;
}

// A second connection to the same file, as another program would hold it.
class RawConnection {
public:
    // SQLite creates a missing file but not a missing folder, so the folder has to exist before a
    // connection is made.
    explicit RawConnection(const std::filesystem::path& file) {
        EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    }
    ~RawConnection() { sqlite3_close(db); }
    void Exec(const char* sql) {
        // A failing ASSERT leaves only this function; the calling test is marked as failed but
        // carries on.
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(db);
    }
    std::string One(const char* sql) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
        // Filled from the first column of the first row and left empty when there is no row. The
        // text is copied because SQLite frees its own when the statement is finalized.
        std::string text;
        if (sqlite3_step(s) == SQLITE_ROW)
            text = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        sqlite3_finalize(s);
        return text;
    }

private:
    sqlite3* db = nullptr;
};

// Both stores keep one contract, so the save manager's tests on the double say something
// about the real store.
struct MemoryStoreMaker {
    std::unique_ptr<PreferenceStore> Make() { return std::make_unique<MemoryPreferenceStore>(); }
};
// The folder belongs to the maker and not to Make, so it is still there while the store made in it
// is in use.
struct SqliteStoreMaker {
    TempFolder folder;
    std::unique_ptr<PreferenceStore> Make() { return OpenOrFail(folder.Path()); }
};

template <class Maker>
class PreferenceStoreContract : public ::testing::Test {
protected:
    // The order matters: made is built by calling maker, and being declared later it is destroyed
    // first, so the store closes before its folder goes.
    Maker maker;
    std::unique_ptr<PreferenceStore> made = maker.Make();
};
using StoreMakers = ::testing::Types<MemoryStoreMaker, SqliteStoreMaker>;
TYPED_TEST_SUITE(PreferenceStoreContract, StoreMakers);

TYPED_TEST(PreferenceStoreContract, StoresTextsExactlyAndReplacesByKey) {
    // The base class depends on the template parameter, so the member is found only through this.
    PreferenceStore& store = *this->made;
    EXPECT_EQ(store.Get("game_manager"), std::nullopt);
    // Texts travel as parameters, so quotes and SQL in keys or values are plain data.
    const Entries entries = {
        {"theme_manager", "{\"active_theme_index\":1}"},
        {"a'); DROP TABLE prefs; --", "it's \"quoted\"\nand\ttabbed, \xD0\xAF"},
        {"empty", ""},
    };
    EXPECT_TRUE(store.SetMany(entries));
    for (const auto& [key, value] : entries) EXPECT_EQ(store.Get(key), value) << key;
    EXPECT_TRUE(
        store.SetMany({{"theme_manager", "{\"active_theme_index\":0}"}, {"sound_manager", "{}"}}));
    // GetAll answers in the order of the keys, not of writing: theme_manager was stored first and
    // comes last. The second SetMany replaced its text, added sound_manager and left the other
    // keys alone.
    EXPECT_EQ(store.GetAll(), (Entries{{"a'); DROP TABLE prefs; --", entries[1].second},
                                       {"empty", ""},
                                       {"sound_manager", "{}"},
                                       {"theme_manager", "{\"active_theme_index\":0}"}}));
}

TYPED_TEST(PreferenceStoreContract, ReplaceAllRemovesKeysNotGiven) {
    PreferenceStore& store = *this->made;
    EXPECT_TRUE(store.SetMany({{"a", "1"}, {"b", "2"}}));
    // Unlike SetMany, this makes the given entries the whole content: a goes, b is replaced and c
    // is new.
    EXPECT_TRUE(store.ReplaceAll({{"b", "3"}, {"c", "4"}}));
    EXPECT_EQ(store.GetAll(), (Entries{{"b", "3"}, {"c", "4"}}));
}

TYPED_TEST(PreferenceStoreContract, KeepsEachDamagedTextOnceApartFromTheValues) {
    PreferenceStore& store = *this->made;
    EXPECT_TRUE(store.SetMany({{"game_manager", "{\"x\":"}}));
    // The quarter second is there to be dropped: times are kept in whole seconds, so the expected
    // entry has 1714564800 exactly.
    const UtcTime found = UtcTime{} + 1714564800s + 250ms;
    EXPECT_TRUE(store.KeepDamaged("game_manager", "{\"x\":", found, "not JSON"));
    // Found again: already kept, with its first reason.
    EXPECT_TRUE(store.KeepDamaged("game_manager", "{\"x\":", found + 60s, "again"));
    // Another text under the same key is an entry of its own; only the pair of key and text
    // together counts as already kept.
    EXPECT_TRUE(store.KeepDamaged("game_manager", "", found + 120s, "empty"));
    EXPECT_EQ(
        store.GetDamaged(),
        (std::vector<DamagedText>{{"game_manager", "{\"x\":", UtcTime{} + 1714564800s, "not JSON"},
                                  {"game_manager", "", UtcTime{} + 1714564920s, "empty"}}));
    // Keeping a damaged text does not remove it from the values; it stays there until a later
    // write replaces it.
    EXPECT_EQ(store.GetAll(), (Entries{{"game_manager", "{\"x\":"}}));
}

class SqliteStore : public ::testing::Test {
protected:
    TempFolder temp;
    // Neither of the two levels exists yet, so opening has to create the whole path; tests that
    // prepare the file themselves create the folder first.
    std::filesystem::path folder = temp / "data" / "fenwold-sudoku";
    std::filesystem::path file = folder / SqlitePreferenceStore::FileName;
};

TEST_F(SqliteStore, CreatesMissingFolderAndFileAndKeepsValuesAcrossOpenings) {
    {
        // The inner block closes this store, so the values read afterwards must come from the
        // file.
        auto store = OpenOrFail(folder);
        ASSERT_TRUE(store);
        EXPECT_EQ(store->FilePath(), file);
        EXPECT_TRUE(std::filesystem::is_regular_file(file));
        EXPECT_EQ(store->GetAll(), Entries{});
        EXPECT_TRUE(store->SetMany({{"currency_manager", "{\"amounts\":{\"hints\":4}}"}}));
    }
    auto store = OpenOrFail(folder);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->Get("currency_manager"), "{\"amounts\":{\"hints\":4}}");
    // The write-ahead mode is recorded in the database file, which is why a fresh connection sees
    // it too.
    EXPECT_EQ(RawConnection(file).One("PRAGMA journal_mode"), "wal");
}

TEST_F(SqliteStore, AFileFromBeforeReasonsKeepsItsDamagedTextsAndGainsTheColumn) {
    std::filesystem::create_directories(folder);
    {
        RawConnection old(file);
        // The table as it was without a reason column, with one row in it. The connection closes
        // at the end of the block, before the store opens the file and adds the column.
        old.Exec(
            "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID;"
            "CREATE TABLE damaged_texts (id INTEGER PRIMARY KEY, save_id TEXT NOT NULL,"
            "  text TEXT NOT NULL, found_at TEXT NOT NULL);"
            "INSERT INTO damaged_texts (save_id, text, found_at)"
            "  VALUES ('sound_manager', '{', '2026-01-02T03:04:05Z');");
    }
    auto store = OpenOrFail(folder);
    ASSERT_TRUE(store);
    EXPECT_TRUE(
        store->KeepDamaged("theme_manager", "[", UtcTime{} + 1714564800s, "the text is not JSON"));
    // The old row comes back first with an empty reason, and its text time 2026-01-02T03:04:05Z is
    // read as 1767323045 seconds. The new row has the reason it was given.
    EXPECT_EQ(store->GetDamaged(),
              (std::vector<DamagedText>{
                  {"sound_manager", "{", UtcTime{} + 1767323045s, ""},
                  {"theme_manager", "[", UtcTime{} + 1714564800s, "the text is not JSON"}}));
    // An older reader names its columns and still reads them.
    EXPECT_EQ(RawConnection(file).One("SELECT save_id FROM damaged_texts ORDER BY id DESC"),
              "theme_manager");
}

TEST_F(SqliteStore, RefusesToOpenWithAClearReasonAndLeavesExistingFilesAlone) {
    const std::string notDatabase = "these are not the bytes of a database\n";
    struct Case {
        const char* name;
        // Run only when its case comes up, so each arrangement is made right before the opening it
        // is meant for.
        std::function<std::filesystem::path()> arrange;  // the folder to open
        const char* reasonPart;
    };
    const std::vector<Case> cases = {
        {"folder is a file",
         [&] {
             WriteFile(temp / "plain", "x");
             return temp / "plain";
         },
         "cannot create the data folder"},
        {"parent is a file",
         [&] {
             WriteFile(temp / "plain2", "x");
             return temp / "plain2" / "sub";
         },
         "cannot create the data folder"},
        {"store is a folder",
         [&] {
             std::filesystem::create_directories(temp / "d1" / SqlitePreferenceStore::FileName);
             return temp / "d1";
         },
         "unable to open database file"},
        {"store is not a database",
         [&] {
             std::filesystem::create_directories(temp / "d2");
             WriteFile(temp / "d2" / SqlitePreferenceStore::FileName, notDatabase);
             return temp / "d2";
         },
         "file is not a database"},
    };
    for (const Case& c : cases) {
        const std::filesystem::path target = c.arrange();
        const auto store = SqlitePreferenceStore::Open(target);
        EXPECT_FALSE(store) << c.name;
        EXPECT_NE(store.Reason().find(c.reasonPart), std::string::npos)
            << c.name << ": " << store.Reason();
    }
    // A refused opening must not overwrite or empty what it found, since the file may belong to
    // something else.
    EXPECT_EQ(ReadFile(temp / "d2" / SqlitePreferenceStore::FileName), notDatabase);
    EXPECT_EQ(ReadFile(temp / "plain"), "x");
}

TEST_F(SqliteStore, GameStoreThatCannotOpenLogsWhyAndIsNone) {
    WriteFile(temp / "plain", "x");
    LogCapture log;
    // Open hands its reason to the caller; this function logs it instead and answers with null,
    // which the game takes as running without saving.
    EXPECT_EQ(OpenGamePreferenceStore(temp / "plain"), nullptr);
    EXPECT_TRUE(log.ContainsPart("[PreferenceStore] cannot create the data folder"));
    EXPECT_NE(OpenGamePreferenceStore(folder), nullptr);
}

// A write that fails part-way, or cannot start, stores none of its entries.
TEST_F(SqliteStore, WritesAreAllOrNothing) {
    // The short wait lets the write against a held lock further down fail after about 10 ms
    // instead of holding up the test.
    auto store = OpenOrFail(folder, {.busyTimeoutMs = 10});
    ASSERT_TRUE(store);
    const Entries before = {{"a", "old a"}, {"c", "old c"}};
    EXPECT_TRUE(store->SetMany(before));
    RawConnection other(file);
    // One trigger for updates and one for inserts, so c is refused whichever way the store writes
    // it.
    for (const char* sql : {"CREATE TRIGGER refuse_c BEFORE UPDATE ON prefs WHEN NEW.key = 'c' "
                            "BEGIN SELECT RAISE(ABORT, 'refused'); END",
                            "CREATE TRIGGER refuse_new_c BEFORE INSERT ON prefs WHEN NEW.key = 'c' "
                            "BEGIN SELECT RAISE(ABORT, 'refused'); END"})
        other.Exec(sql);
    // The answer says which step failed, where, and SQLite's own words.
    const Outcome<void> refused = store->SetMany({{"a", "new a"}, {"b", "new b"}, {"c", "new c"}});
    EXPECT_FALSE(refused);
    // By the order given, a and b come before the refused c, so a and b are what a write without a
    // transaction would leave behind.
    EXPECT_EQ(refused.Reason(), "storing a value failed in " + file.string() + ": refused");
    EXPECT_FALSE(store->ReplaceAll({{"a", "new a"}, {"c", "new c"}}));
    // Neither the new a nor b is there, and the rows that ReplaceAll would have removed or
    // replaced are back as they were.
    EXPECT_EQ(store->GetAll(), before);

    other.Exec("DROP TRIGGER refuse_c");
    other.Exec("DROP TRIGGER refuse_new_c");
    other.Exec("BEGIN IMMEDIATE");  // another program holds the write lock
    EXPECT_FALSE(store->SetMany({{"a", "new a"}}));
    other.Exec("ROLLBACK");
    EXPECT_EQ(store->GetAll(), before);
    EXPECT_TRUE(store->SetMany({{"a", "new a"}}));  // the store is usable once the lock is gone
    EXPECT_EQ(store->Get("a"), "new a");
}

TEST_F(SqliteStore, CommittedWriteSurvivesTheProcessBeingKilled) {
    // The first text is far longer than SQLite's default page of 4096 bytes, so the write is more
    // than one small row.
    const Entries entries = {{"game_manager", std::string(30000, 'g')}, {"sound_manager", "{}"}};
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Opened without OpenOrFail, because a failed check in the child would not reach the
        // parent's result. A store that did not open shows up as missing entries in the last
        // check.
        auto store = SqlitePreferenceStore::Open(folder);
        if (store) (void)(*store)->SetMany(entries);
        kill(getpid(), SIGKILL);  // no close, no checkpoint
        _exit(3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Confirms that the child died by the signal and did not leave through _exit.
    ASSERT_TRUE(WIFSIGNALED(status));
    // The killed process never closed its connection, so this opening has to recover the committed
    // entries from what was left on disk.
    auto store = OpenOrFail(folder);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetAll(), entries);
}

}  // namespace
}  // namespace Fenwold
