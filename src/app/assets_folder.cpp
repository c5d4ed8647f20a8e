/*
 * Builds an ordered list of possible asset folders, first those relative to the running program
 * and then two fixed at build time, and picks the first that is a directory.
 */
#include "app/assets_folder.h"

#include <system_error>
#include <vector>

namespace Fenwold::Sudoku {

std::vector<std::filesystem::path> AssetsFolderCandidates() {
    std::vector<std::filesystem::path> places;
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const auto bin = self.parent_path();
        places.push_back(bin.parent_path() / "share" / "fenwold-sudoku" / "assets");
        places.push_back(bin / "assets");
    }
    places.emplace_back(SUDOKU_BUILD_ASSETS_DIR);
    places.emplace_back(SUDOKU_INSTALL_ASSETS_DIR);
    return places;
}

std::filesystem::path FindAssetsFolder() {
    for (const auto& place : AssetsFolderCandidates()) {
        // The error code keeps a missing or unreadable place from throwing, so the search goes on
        // to the next.
        std::error_code ec;
        if (std::filesystem::is_directory(place, ec)) return place;
    }
    return {};
}

}  // namespace Fenwold::Sudoku
