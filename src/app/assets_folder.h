#pragma once
// Where the game's assets are: beside the program when installed (../share/fenwold-sudoku/
// assets from its folder) or in the source tree when it runs from the build tree.

#include <filesystem>
#include <vector>

namespace Fenwold::Sudoku {

// The first folder of the list that exists; empty when none does.
std::filesystem::path FindAssetsFolder();

// The places looked at, in order (for the error message when none exists).
std::vector<std::filesystem::path> AssetsFolderCandidates();

}  // namespace Fenwold::Sudoku
