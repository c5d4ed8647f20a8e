/*
 * Reads input with limits and hands problems back as text without the file's name. ReadInputFile
 * collects a whole file through a descriptor, while OpenInputFile gives a stream that
 * ReadBoundedLine can take apart line by line.
 */
#include "engine/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Fenwold {
namespace {

// Whether path names a folder: a folder opens as a stream but fails at the first read.
bool IsFolder(const std::filesystem::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

constexpr const char* FolderError = "it is a folder, not a file";

}  // namespace

Outcome<std::string> ReadInputFile(const std::filesystem::path& path, std::size_t maxBytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Failure{std::strerror(errno)};
    struct stat info {};
    // Asked of the open descriptor, so the answer is about the very file being read.
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(fd);
        return Failure{FolderError};
    }
    std::string text;
    char buffer[65536];
    while (true) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A signal can interrupt read before it delivers a byte; that is no error, so it tries
        // again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int reason = errno;
            ::close(fd);
            return Failure{std::strerror(reason)};
        }
        if (n == 0) break;
        // Checked before appending, so text never outgrows maxBytes; a file of exactly that size
        // passes.
        if (text.size() + static_cast<std::size_t>(n) > maxBytes) {
            ::close(fd);
            return Failure{"it is larger than " + std::to_string(maxBytes) +
                           " bytes, more than such a file ever holds"};
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return text;
}

Outcome<std::ifstream> OpenInputFile(const std::filesystem::path& path) {
    if (IsFolder(path)) return Failure{FolderError};
    std::ifstream file(path, std::ios::binary);
    if (!file) return Failure{std::strerror(errno)};
    return file;
}

bool ReadBoundedLine(std::istream& in, std::string& line, std::size_t maxLength, bool& tooLong) {
    line.clear();
    tooLong = false;
    char c = 0;
    bool any = false;
    while (in.get(c)) {
        any = true;
        if (c == '\n') return true;
        // The character that did not fit is already consumed: with maxLength 3, "abcd" leaves
        // "abc" in line and the next read starts after the d.
        if (line.size() == maxLength) {
            tooLong = true;
            return true;
        }
        line += c;
    }
    // True for a last line without a line break, false when not one character was left.
    return any;
}

}  // namespace Fenwold
