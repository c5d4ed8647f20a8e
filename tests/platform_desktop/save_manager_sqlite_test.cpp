/*
 * Runs the save manager of a small test scene on a real SQLite file. The tests change values in
 * the scene, cause a save by a key press or by running frames, and then look through a separately
 * opened store, so they see what reached the file and not what the manager holds in memory.
 * Trouble comes from outside the manager: a trigger or lock on a second connection, a killed
 * process, an unusable folder or a damaged text.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "engine/log.h"
#include "platform/desktop/sqlite_preference_store.h"
#include "save/save_test_scene.h"
#include "save/temp_folder.h"

namespace Fenwold {
namespace {

// The save manager on the real store.
class SaveManagerOnSqlite : public ::testing::Test {
protected:
    // Declared before the scene and so destroyed after it: the folder is still there when the
    // scene lets go of its store.
    TempFolder folder;
    SaveTestScene game;
    LogCapture log;

    // Each call makes a new connection, also while the scene has its own. A failed opening fails
    // the test and gives null.
    std::shared_ptr<SqlitePreferenceStore> Open() {
        auto store = SqlitePreferenceStore::Open(folder.Path());
        EXPECT_TRUE(store) << store.Reason();
        return store ? std::move(*store) : nullptr;
    }
};

TEST_F(SaveManagerOnSqlite, SaveOfAllRecordsStoresEveryOneOrNone) {
    game.Start(Open());
    game.Press(KeyCode::Return);
    const auto stored = Open()->GetAll();
    ASSERT_TRUE(stored) << stored.Reason();
    const std::vector<StoredEntry> before = *stored;
    ASSERT_EQ(before.size(), 2u);

    // Another program's trigger refuses the second record of the next save.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((folder / SqlitePreferenceStore::FileName).c_str(), &other), SQLITE_OK);
    // A trigger is part of the database, so it also fires for the manager's connection. It refuses
    // only currency; were the two records not written as one transaction, game could be left with
    // its new value.
    ASSERT_EQ(sqlite3_exec(other,
                           "CREATE TRIGGER refuse BEFORE UPDATE ON prefs WHEN NEW.key = 'currency' "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    game.game->value = 1;
    game.currency->value = 2;
    game.Press(KeyCode::Return);
    EXPECT_EQ(Open()->GetAll(), before);
    EXPECT_TRUE(log.ContainsPart("[SaveManager] The save could not be stored"));

    sqlite3_exec(other, "DROP TRIGGER refuse", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // The values have not changed since the refused save, so the manager must still count them as
    // unsaved.
    game.Press(KeyCode::Return);
    EXPECT_EQ(Open()->Get("game"), "{\"value\":1,\"items\":[]}");
    EXPECT_EQ(Open()->Get("currency"), "{\"value\":2,\"items\":[]}");
}

TEST_F(SaveManagerOnSqlite, NothingOfASaveIsLostWhenTheProcessIsKilledRightAfterIt) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        game.Start(Open());
        game.game->value = 21;
        game.currency->value = 22;
        game.Press(KeyCode::Mouse0);
        kill(getpid(), SIGKILL);
        _exit(3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Proves that the child got as far as its own kill and did not end in some other way.
    ASSERT_TRUE(WIFSIGNALED(status));
    // After the fork the parent has its own copy of the scene, untouched by the child, so 21 and
    // 22 can only come from the file.
    game.Start(Open());
    EXPECT_EQ(game.game->value, 21);
    EXPECT_EQ(game.currency->value, 22);
}

// Another program (a backup, `sudoku saves import`, an SQLite shell) holds the write lock.
TEST_F(SaveManagerOnSqlite, AMoveRefusedByAnotherProgramsLockIsStoredSoonAfterTheLockIsGone) {
    game.Start(OpenGamePreferenceStore(folder.Path()));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((folder / SqlitePreferenceStore::FileName).c_str(), &other), SQLITE_OK);
    // Takes the write lock at once without changing anything. Reading stays possible, which the
    // check of the stored value below relies on.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    game.game->value = 31;
    ++game.game->changes;
    game.Frame();
    EXPECT_TRUE(log.ContainsPart("[SaveManager] The save could not be stored"));
    EXPECT_EQ(Open()->Get("game"), std::nullopt);

    // No tap, no key: the refused save is simply tried again a little later.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // The retry comes after a delay and not on the very next frame, so enough frames must pass to
    // reach it.
    for (int i = 0; i < 30; ++i) game.Frame();
    EXPECT_EQ(Open()->Get("game"), "{\"value\":31,\"items\":[]}");
    EXPECT_TRUE(log.Contains("[SaveManager] Saving works again"));
}

TEST_F(SaveManagerOnSqlite, UnwritableFolderLeavesTheGameRunningWithoutSaving) {
    std::ofstream(folder / "in-the-way") << "a file where the folder should be";
    game.Start(OpenGamePreferenceStore(folder / "in-the-way" / "fenwold-sudoku"));
    EXPECT_EQ(game.game->loads, std::vector<bool>{false});
    game.Press(KeyCode::Return);
    game.Stop();
    EXPECT_TRUE(log.ContainsPart("[PreferenceStore] cannot create the data folder"));
    // Once for the whole run, although both the key press and the stop come after the start.
    EXPECT_EQ(log.Count("[SaveManager] There is no preference store; the game runs without saving"),
              1);
}

TEST_F(SaveManagerOnSqlite, DamagedTextIsKeptInItsOwnTableUntilReplaced) {
    ASSERT_TRUE(Open()->SetMany({{"game", "{\"value\":"}}));
    game.Start(Open());
    EXPECT_EQ(game.game->value, GameLike::InitialValue);
    game.Press(KeyCode::Return);
    game.Stop();
    auto store = Open();
    // The test never changes the value, so the 7 is the initial value, saved over the damaged
    // text.
    EXPECT_EQ(store->Get("game"), "{\"value\":7,\"items\":[]}");
    const auto damaged = store->GetDamaged();
    ASSERT_TRUE(damaged) << damaged.Reason();
    ASSERT_EQ(damaged->size(), 1u);
    EXPECT_EQ((*damaged)[0].key, "game");
    EXPECT_EQ((*damaged)[0].text, "{\"value\":");
}

}  // namespace
}  // namespace Fenwold
