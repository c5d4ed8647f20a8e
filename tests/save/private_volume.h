#pragma once
// A small file system of the test's own: a tmpfs of a given size mounted on a folder, in a
// mount namespace of this test process (and the programs it starts), so nothing outside
// sees it and it goes with the process. Needs root or unprivileged user namespaces; where
// neither is allowed the volume is not ready and says why, for the test to skip.

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace Fenwold {

class PrivateVolume {
public:
    // size as tmpfs takes it: "1m", "256k".
    PrivateVolume(const std::filesystem::path& mountPoint, const std::string& size)
        : folder(mountPoint) {
        std::filesystem::create_directories(folder);
        if (!EnterPrivateMounts(why)) return;
        const std::string options = "size=" + size + ",mode=0755";
        if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) != 0) {
            why = "cannot mount a tmpfs here: " + std::string(std::strerror(errno));
            return;
        }
        mounted = true;
    }
    ~PrivateVolume() {
        if (mounted) ::umount2(folder.c_str(), MNT_DETACH);
    }
    PrivateVolume(const PrivateVolume&) = delete;
    PrivateVolume& operator=(const PrivateVolume&) = delete;

    bool Ready() const { return mounted; }
    const std::string& Why() const { return why; }

    // As a file system remounted read-only after an error (errors=remount-ro) is.
    bool MakeReadOnly() {
        return ::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

    // Fills the volume to the last byte with a file of its own (the disk a player filled).
    void Fill() {
        const auto filler = folder / "filler";
        const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (fd < 0) return;
        char block[4096] = {};
        for (size_t size = sizeof block; size > 0; size /= 2)
            while (::write(fd, block, size) == static_cast<ssize_t>(size)) {
            }
        ::close(fd);
    }
    void Free() { std::filesystem::remove(folder / "filler"); }

private:
    // Once per process: a mount namespace of its own, through a user namespace when this
    // user may not make one directly.
    static bool EnterPrivateMounts(std::string& why) {
        static int state = 0;  // 0 not tried, 1 entered, -1 not allowed
        static std::string reason;
        if (state == 0) {
            state = -1;
            const uid_t uid = ::getuid();
            const gid_t gid = ::getgid();
            if (::unshare(CLONE_NEWNS) != 0) {
                if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
                    reason =
                        "no mount namespace may be made here: " + std::string(std::strerror(errno));
                    why = reason;
                    return false;
                }
                std::ofstream("/proc/self/setgroups") << "deny";
                std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
                std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
            }
            if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
                reason = "cannot make the mounts private: " + std::string(std::strerror(errno));
                why = reason;
                return false;
            }
            state = 1;
        }
        if (state < 0) why = reason;
        return state > 0;
    }

    std::filesystem::path folder;
    std::string why;
    bool mounted = false;
};

}  // namespace Fenwold
