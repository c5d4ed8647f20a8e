/*
 * Holds an exclusive flock on one file in the data folder for as long as an object lives. The
 * descriptor opened in Take is the lock: the object owns it on success, and each failure path
 * closes it.
 */
#include "engine/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Fenwold {

Outcome<std::unique_ptr<DataFolderLock>> DataFolderLock::Take(const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / FileName;
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY, 0600);
    if (fd < 0)
        return Failure{"cannot open the lock " + path.string() + ": " + std::strerror(errno)};
    // A lock on anything but a plain file is no lock another copy would find: refused.
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return Failure{"the lock " + path.string() + " is not a plain file"};
    }
    // LOCK_NB makes a lock held elsewhere fail at once with EWOULDBLOCK, which is answered with
    // null, not a Failure. errno is saved first since close may overwrite it.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int reason = errno;
        ::close(fd);
        if (reason == EWOULDBLOCK) return std::unique_ptr<DataFolderLock>();
        return Failure{"cannot lock " + path.string() + ": " + std::strerror(reason)};
    }
    return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd));
}

DataFolderLock::~DataFolderLock() { ::close(fd); }

}  // namespace Fenwold
