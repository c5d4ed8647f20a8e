// The store under faults of the storage around it: its write-ahead log stays small, a full
// disk is said and saving resumes once there is room, a store that cannot be written or a
// lock that cannot be taken opens no store, and a log written for another database is set
// aside instead of replayed.

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "engine/data_folder_lock.h"
#include "engine/log.h"
#include "platform/desktop/sqlite_preference_store.h"
#include "platform/desktop/write_ahead_log.h"
#include "save/private_volume.h"
#include "save/temp_folder.h"

namespace Fenwold {
namespace {

namespace fs = std::filesystem;

std::unique_ptr<SqlitePreferenceStore> OpenOrFail(const fs::path& folder) {
    auto store = SqlitePreferenceStore::Open(folder);
    EXPECT_TRUE(store) << store.Reason();
    return store ? std::move(*store) : nullptr;
}

// Everything the store has on disk: the database, its log and the log's index.
std::uintmax_t StoreBytes(const fs::path& folder) {
    std::uintmax_t total = 0;
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::error_code ec;
        const auto size =
            fs::file_size(folder / (std::string(SqlitePreferenceStore::FileName) + suffix), ec);
        if (!ec) total += size;
    }
    return total;
}

// A record that grows as a game's does (its undo history), changed by every save.
std::string GameText(int move) {
    return "{\"move\":" + std::to_string(move) + ",\"undo\":\"" +
           std::string(8000 + move * 30, 'u') + "\"}";
}

// Runs body in a child process that is killed with SIGKILL while it holds the store that
// body returns, so the store is never closed: what it wrote stays in the log, as after a
// crash.
template <class Body>
void InAKilledChild(Body body) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        [[maybe_unused]] const auto held = body();
        kill(getpid(), SIGKILL);
        _exit(3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
}

class StoreFaults : public ::testing::Test {
protected:
    TempFolder temp;
    fs::path folder = temp / "fenwold-sudoku";
    LogCapture log;
};

TEST_F(StoreFaults, TheLogStaysASmallMultipleOfTheDataOverAThousandSaves) {
    auto store = OpenOrFail(folder);
    ASSERT_TRUE(store);
    std::uintmax_t largest = 0;
    for (int move = 1; move <= 1000; ++move) {
        EXPECT_TRUE(store->SetMany({{"game_manager", GameText(move)}, {"sound_manager", "{}"}}));
        largest = std::max(largest, StoreBytes(folder));
    }
    const std::uintmax_t data = GameText(1000).size();
    // The database (the data and the pages a rewrite of it frees), a log of about as many
    // pages and one save, and the log's index: SQLite's own rule lets the log alone reach 4 MB.
    EXPECT_LE(largest, 8 * data + 64 * 1024) << "data " << data;
    store.reset();
    // Closed, the log is emptied into the database and gone.
    std::error_code ec;
    EXPECT_FALSE(fs::exists(folder / "prefs.sqlite3-wal") &&
                 fs::file_size(folder / "prefs.sqlite3-wal", ec) > 0);
    EXPECT_EQ(OpenOrFail(folder)->Get("game_manager"), GameText(1000));
}

TEST_F(StoreFaults, AFullDiskIsSaidAndSavingResumesOnceThereIsRoom) {
    PrivateVolume volume(temp / "small", "256k");
    if (!volume.Ready()) GTEST_SKIP() << volume.Why();
    const fs::path data = temp / "small" / "data";
    auto store = OpenOrFail(data);
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->SetMany({{"game_manager", GameText(1)}}));
    EXPECT_EQ(store->Troubles().Now(), StoreTrouble::None);

    volume.Fill();
    bool refused = false;
    // The log may still have room for a save or two of its own pages.
    for (int move = 2; move < 40 && !refused; ++move) {
        refused = !store->SetMany({{"game_manager", GameText(move)}});
    }
    ASSERT_TRUE(refused);
    EXPECT_EQ(store->Troubles().Now(), StoreTrouble::Full);
    const auto last = store->Get("game_manager");  // the last stored text still reads
    ASSERT_TRUE(last) << last.Reason();
    EXPECT_TRUE(last->has_value());

    volume.Free();
    EXPECT_TRUE(store->SetMany({{"game_manager", GameText(100)}}));
    EXPECT_EQ(store->Troubles().Now(), StoreTrouble::None);
    EXPECT_TRUE(store->Troubles().Met(StoreTrouble::Full));  // for the notice, once
    store.reset();
    EXPECT_EQ(OpenOrFail(data)->Get("game_manager"), GameText(100));

    // A start on a full disk opens the store (the saved game is there to play) and says so.
    volume.Fill();
    store = OpenOrFail(data);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->Get("game_manager"), GameText(100));
    EXPECT_EQ(store->Troubles().Now(), StoreTrouble::Full);
    volume.Free();
    EXPECT_TRUE(store->SetMany({{"game_manager", GameText(101)}}));
    EXPECT_EQ(store->Troubles().Now(), StoreTrouble::None);
}

TEST_F(StoreFaults, AStoreOnAReadOnlyFileSystemIsRefusedAndStillReadsForTheTools) {
    PrivateVolume volume(temp / "ro", "1m");
    if (!volume.Ready()) GTEST_SKIP() << volume.Why();
    const fs::path data = temp / "ro" / "data";
    {
        auto store = OpenOrFail(data);
        ASSERT_TRUE(store);
        EXPECT_TRUE(store->SetMany({{"game_manager", "{\"kept\":1}"}}));
    }
    // A kill leaves the log and its index behind, then the file system turns read-only.
    InAKilledChild([&] {
        auto store = SqlitePreferenceStore::Open(data);
        if (store) (void)(*store)->SetMany({{"game_manager", "{\"kept\":2}"}});
        return store ? std::move(*store) : nullptr;
    });
    ASSERT_TRUE(fs::exists(data / "prefs.sqlite3-wal"));
    ASSERT_TRUE(volume.MakeReadOnly());

    const auto refused = SqlitePreferenceStore::Open(data);
    EXPECT_FALSE(refused);
    EXPECT_NE(refused.Reason().find("cannot be written"), std::string::npos) << refused.Reason();
    // The tools still read it, log included.
    auto tool = SqlitePreferenceStore::Open(data, {.checkWritable = false});
    ASSERT_TRUE(tool) << tool.Reason();
    EXPECT_EQ((*tool)->Get("game_manager"), "{\"kept\":2}");
    tool->reset();
    // The game opens no store, and says why.
    EXPECT_EQ(OpenGameStore(data).store, nullptr);
    EXPECT_TRUE(log.ContainsPart("this copy runs without saving"));
}

// However game.lock cannot be taken, the copy opens no store and writes nothing.
TEST_F(StoreFaults, ALockThatCannotBeTakenOpensNoStoreAndSaysWhy) {
    struct Case {
        const char* name;
        void (*make)(const fs::path& lock);
        const char* reasonPart;
    };
    const std::vector<Case> cases = {
        {"a folder", [](const fs::path& lock) { fs::create_directories(lock); }, "Is a directory"},
        {"a named pipe", [](const fs::path& lock) { ::mkfifo(lock.c_str(), 0600); },
         "is not a plain file"},
        {"a link to a folder",
         [](const fs::path& lock) {
             fs::create_directories(lock.parent_path() / "elsewhere");
             fs::create_directory_symlink(lock.parent_path() / "elsewhere", lock);
         },
         "Is a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path data = temp / c.name;
        fs::create_directories(data);
        c.make(data / DataFolderLock::FileName);
        log.Clear();
        GamePreferenceStore opened = OpenGameStore(data);
        EXPECT_EQ(opened.store, nullptr);
        EXPECT_FALSE(opened.unavailable.inUseByAnotherCopy);
        EXPECT_TRUE(log.ContainsPart(c.reasonPart));
        EXPECT_TRUE(log.ContainsPart("this copy runs without saving"));
        EXPECT_FALSE(fs::exists(data / SqlitePreferenceStore::FileName));
    }
    // A lock file this user may not open (a root-owned 0600 file for an ordinary user).
    if (::geteuid() != 0) {
        const fs::path data = temp / "unreadable";
        fs::create_directories(data);
        std::ofstream(data / DataFolderLock::FileName) << "";
        fs::permissions(data / DataFolderLock::FileName, fs::perms::none);
        EXPECT_EQ(OpenGameStore(data).store, nullptr);
        EXPECT_TRUE(log.ContainsPart("Permission denied"));
    }
}

TEST_F(StoreFaults, ALogWrittenForAnotherDatabaseIsMovedAsideNotReplayed) {
    const fs::path other = temp / "other";
    {
        auto store = OpenOrFail(folder);
        ASSERT_TRUE(store);
        EXPECT_TRUE(store->SetMany({{"game_manager", "{\"ours\":1}"}}));
    }
    // Another store of the game (another folder), killed with its last save in its log.
    {
        auto store = OpenOrFail(other);
        ASSERT_TRUE(store);
        EXPECT_TRUE(store->SetMany({{"game_manager", "{\"theirs\":1}"}}));
    }
    InAKilledChild([&] {
        auto store = SqlitePreferenceStore::Open(other);
        if (store) (void)(*store)->SetMany({{"game_manager", "{\"theirs\":2}"}});
        return store ? std::move(*store) : nullptr;
    });
    ASSERT_EQ(CheckLogOwner(other / "prefs.sqlite3", other / "prefs.sqlite3-wal",
                            SqlitePreferenceStore::ApplicationId),
              LogOwner::Ours);
    for (const char* suffix : {"-wal", "-shm"})
        fs::copy_file(other / (std::string("prefs.sqlite3") + suffix),
                      folder / (std::string("prefs.sqlite3") + suffix),
                      fs::copy_options::overwrite_existing);

    auto store = OpenOrFail(folder);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->Get("game_manager"), "{\"ours\":1}");
    EXPECT_EQ(store->GetDamaged(), std::vector<DamagedText>{});
    EXPECT_TRUE(log.ContainsPart("belongs to another database; it is moved aside to"));
    int aside = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        aside += entry.path().filename().string().starts_with("prefs.sqlite3-wal.foreign-");
    EXPECT_EQ(aside, 1);
    // Its own store still replays it.
    EXPECT_EQ(OpenOrFail(other)->Get("game_manager"), "{\"theirs\":2}");
}

// What a tool sees while the game saves, from the first save of a new store through its
// checkpoints: its own log, never a foreign one.
TEST_F(StoreFaults, AGameSavingOnIsNeverTakenForAForeignLog) {
    auto game = OpenOrFail(folder);
    ASSERT_TRUE(game);
    const fs::path database = folder / SqlitePreferenceStore::FileName;
    for (int move = 1; move <= 300; ++move) {
        EXPECT_TRUE(game->SetMany({{"game_manager", GameText(move)}}));
        const LogOwner owner = CheckLogOwner(database, fs::path(database) += "-wal",
                                             SqlitePreferenceStore::ApplicationId);
        ASSERT_NE(owner, LogOwner::Foreign) << "after save " << move;
        if (move % 50 == 0) {
            auto tool = SqlitePreferenceStore::Open(folder, {.checkWritable = false});
            ASSERT_TRUE(tool) << tool.Reason();
            EXPECT_EQ((*tool)->Get("game_manager"), GameText(move));
        }
    }
}

TEST_F(StoreFaults, ItsOwnLogIsReplayedAfterAKill) {
    {
        auto store = OpenOrFail(folder);
        ASSERT_TRUE(store);
        EXPECT_TRUE(store->SetMany({{"game_manager", "{\"move\":1}"}}));
    }
    ASSERT_TRUE(ReadStoreStamp(folder / "prefs.sqlite3").has_value());
    InAKilledChild([&] {
        auto store = SqlitePreferenceStore::Open(folder);
        if (store)
            for (int move = 2; move <= 30; ++move)
                (void)(*store)->SetMany({{"game_manager", GameText(move)}});
        return store ? std::move(*store) : nullptr;
    });
    EXPECT_EQ(OpenOrFail(folder)->Get("game_manager"), GameText(30));
    EXPECT_FALSE(log.ContainsPart("belongs to another database"));
}

// A store written before the stamp existed (application id 0) keeps its log as before.
TEST_F(StoreFaults, AnUnstampedStoreKilledWithItsLogKeepsIt) {
    fs::create_directories(folder);
    const std::string file = (folder / SqlitePreferenceStore::FileName).string();
    InAKilledChild([&] {
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        sqlite3_exec(db,
                     "PRAGMA journal_mode = WAL;"
                     "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) "
                     "WITHOUT ROWID;"
                     "CREATE TABLE damaged_texts (id INTEGER PRIMARY KEY, save_id TEXT NOT NULL,"
                     " text TEXT NOT NULL, found_at TEXT NOT NULL);"
                     "PRAGMA wal_checkpoint;"
                     "INSERT INTO prefs VALUES ('game_manager', '{\"old\":1}');",
                     nullptr, nullptr, nullptr);
        return db;  // never closed
    });
    ASSERT_TRUE(fs::exists(folder / "prefs.sqlite3-wal"));
    EXPECT_EQ(OpenOrFail(folder)->Get("game_manager"), "{\"old\":1}");
    EXPECT_FALSE(log.ContainsPart("belongs to another database"));
}

TEST_F(StoreFaults, AFirstRunKilledBeforeAnyCheckpointKeepsItsLog) {
    InAKilledChild([&] {
        auto store = SqlitePreferenceStore::Open(folder);
        if (store) (void)(*store)->SetMany({{"game_manager", "{\"first\":1}"}});
        return store ? std::move(*store) : nullptr;
    });
    EXPECT_EQ(OpenOrFail(folder)->Get("game_manager"), "{\"first\":1}");
    EXPECT_FALSE(log.ContainsPart("belongs to another database"));
}

}  // namespace
}  // namespace Fenwold
