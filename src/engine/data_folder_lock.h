#pragma once
// One copy of the game per data folder: an exclusive lock on the file "game.lock" in it,
// held as long as the object lives. The system drops the lock when the process ends,
// however it ends (a crash, SIGKILL), so no stale lock is ever left behind.

#include <filesystem>
#include <memory>

#include "engine/outcome.h"

namespace Fenwold {

class DataFolderLock {
public:
    static constexpr const char* FileName = "game.lock";

    // The lock of an existing folder; null when another process holds it; the reason when it
    // cannot be taken (no plain file, or one that cannot be opened or made).
    static Outcome<std::unique_ptr<DataFolderLock>> Take(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    explicit DataFolderLock(int descriptor) : fd(descriptor) {}
    int fd;
};

}  // namespace Fenwold
