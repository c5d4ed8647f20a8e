/*
 * Picks the data folder from XDG_DATA_HOME, else from the home directory, and gives an empty path
 * when neither is usable.
 */
#include "engine/data_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace Fenwold {
namespace {
constexpr const char* AppFolder = "fenwold-sudoku";
}

std::filesystem::path DataFolderFrom(const char* xdgDataHome, const char* home) {
    // A relative path is passed over, as it would change with the working directory.
    if (xdgDataHome && *xdgDataHome && std::filesystem::path(xdgDataHome).is_absolute())
        return std::filesystem::path(xdgDataHome) / AppFolder;
    // A home of /home/user gives /home/user/.local/share/fenwold-sudoku.
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / AppFolder;
    return {};
}

std::filesystem::path DefaultDataFolder() {
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        // Services started without HOME still have a home in the user database.
        if (const passwd* user = getpwuid(getuid())) home = user->pw_dir;
    }
    return DataFolderFrom(std::getenv("XDG_DATA_HOME"), home);
}

}  // namespace Fenwold
