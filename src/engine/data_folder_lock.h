#pragma once
// One copy of the game per data folder: an exclusive lock on the file "game.lock" in it,
// held as long as the object lives. The system drops the lock when the process ends,
// however it ends (a crash, SIGKILL), so no stale lock is ever left behind.

#include <filesystem>
#include <memory>
#include <string>

namespace Fenwold {

class DataFolderLock {
public:
    static constexpr const char* FileName = "game.lock";

    enum class Outcome { Taken, HeldByAnother, Failed };

    // The lock of an existing folder; null with the outcome (and for Failed the reason) when
    // another process holds it, or it cannot be taken (no plain file, or one that cannot be
    // opened or made).
    static std::unique_ptr<DataFolderLock> Take(const std::filesystem::path& folder,
                                                Outcome& outcome, std::string& error);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    explicit DataFolderLock(int descriptor) : fd(descriptor) {}
    int fd;
};

}  // namespace Fenwold
