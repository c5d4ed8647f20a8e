#pragma once
// The per-user folder where the game keeps its data (the preference store):
// $XDG_DATA_HOME/fenwold-sudoku/, or ~/.local/share/fenwold-sudoku/ when that is unset.

#include <filesystem>

namespace Fenwold {

// From the environment; empty when neither variable nor the user's home is known.
std::filesystem::path DefaultDataFolder();

// The rule itself. A relative or empty XDG_DATA_HOME counts as unset, as the XDG rules say.
std::filesystem::path DataFolderFrom(const char* xdgDataHome, const char* home);

}  // namespace Fenwold
