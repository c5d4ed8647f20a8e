#include "app/assets_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Fenwold::Sudoku {
namespace {

TEST(AssetsFolder, InstalledPlaceFirstThenBesideTheProgramThenTheSourceTree) {
    const auto places = AssetsFolderCandidates();
    ASSERT_EQ(places.size(), 4u);
    const auto bin = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    EXPECT_EQ(places[0], bin.parent_path() / "share" / "fenwold-sudoku" / "assets");
    EXPECT_EQ(places[1], bin / "assets");
    EXPECT_EQ(places[2], std::filesystem::path(SUDOKU_SOURCE_DIR) / "assets");
    // A test program in the build tree has nothing installed beside it.
    EXPECT_EQ(FindAssetsFolder(), places[2]);
    EXPECT_TRUE(std::filesystem::exists(FindAssetsFolder() / "fenwold-sudoku.desktop"));
}

}  // namespace
}  // namespace Fenwold::Sudoku
