// The game's own opening of the store: one copy of the game per data folder, and the lock
// of a copy that was killed does not outlive it.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "engine/data_folder_lock.h"
#include "engine/log.h"
#include "platform/desktop/sqlite_preference_store.h"
#include "save/temp_folder.h"

namespace Fenwold {
namespace {

// The folder is built from temp, so temp has to be declared before it. It is only a path here:
// OpenGameStore has to create the folder.
class GameStore : public ::testing::Test {
protected:
    TempFolder temp;
    std::filesystem::path folder = temp / "fenwold-sudoku";
    LogCapture log;
};

TEST_F(GameStore, ASecondCopyOnTheSameFolderGetsNoStoreAndIsToldWhy) {
    GamePreferenceStore first = OpenGameStore(folder);
    ASSERT_TRUE(first.store);
    EXPECT_TRUE(first.store->SetMany({{"game_manager", "{\"NumLevelsTillAdd\":2}"}}));

    GamePreferenceStore second = OpenGameStore(folder);
    EXPECT_EQ(second.store, nullptr);
    EXPECT_TRUE(second.unavailable.inUseByAnotherCopy);
    EXPECT_TRUE(log.Contains(
        "[PreferenceStore] Another copy of the game is using the data folder " + folder.string() +
        "; this copy runs without saving and leaves the saved game as it is"));

    // The tools still read the store while the game plays.
    auto tool = SqlitePreferenceStore::Open(folder);
    // SqlitePreferenceStore::Open does not ask for the lock that keeps a second copy out, so it
    // succeeds while the first store is still open.
    ASSERT_TRUE(tool) << tool.Reason();
    EXPECT_EQ((*tool)->Get("game_manager"), "{\"NumLevelsTillAdd\":2}");

    // The lock lives as long as the store: dropping the store frees the folder, although the
    // variable first is still in scope.
    first.store.reset();
    GamePreferenceStore third = OpenGameStore(folder);
    EXPECT_TRUE(third.store);
    EXPECT_FALSE(third.unavailable.inUseByAnotherCopy);
}

TEST_F(GameStore, AStoreThatCannotOpenIsNotTakenForAnotherCopy) {
    std::filesystem::create_directories(folder);
    std::ofstream(folder / SqlitePreferenceStore::FileName) << "not the bytes of a database\n";
    GamePreferenceStore opened = OpenGameStore(folder);
    EXPECT_EQ(opened.store, nullptr);
    EXPECT_FALSE(opened.unavailable.inUseByAnotherCopy);
    EXPECT_TRUE(log.ContainsPart("file is not a database"));
    // Its lock went with it: the next start tries again.
    const auto lock = DataFolderLock::Take(folder);
    // Two things are checked: that taking the lock did not fail, and that it really yielded a
    // lock.
    ASSERT_TRUE(lock) << lock.Reason();
    EXPECT_NE(*lock, nullptr);
}

TEST_F(GameStore, TheLockOfAKilledCopyIsGoneWithIt) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        GamePreferenceStore held = OpenGameStore(folder);
        const char answer = held.store ? 'y' : 'n';
        (void)!write(ready[1], &answer, 1);
        // Keeps the store and its lock held until the parent's signal. The _exit below keeps the
        // child from ever running on into the parent's part of the test.
        pause();
        _exit(3);
    }
    char answer = 0;
    // Blocks until the child has tried to open the store, so the parent's own attempt cannot come
    // first.
    ASSERT_EQ(read(ready[0], &answer, 1), 1);
    close(ready[0]);
    close(ready[1]);
    ASSERT_EQ(answer, 'y');
    EXPECT_TRUE(OpenGameStore(folder).unavailable.inUseByAnotherCopy);

    kill(child, SIGKILL);
    int status = 0;
    // The lock is released as the process ends, so without this wait the next opening could still
    // meet it.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    GamePreferenceStore after = OpenGameStore(folder);
    EXPECT_TRUE(after.store);
}

}  // namespace
}  // namespace Fenwold
