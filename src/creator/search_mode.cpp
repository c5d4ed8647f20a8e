/*
 * Turns search modes into names and back, exact lower case only, and chooses the default mode and
 * proof bound by board size, with the change above size 9.
 */
#include "creator/search_mode.h"

namespace Fenwold::Sudoku {

const char* SearchModeName(SearchMode mode) {
    return mode == SearchMode::Fast ? "fast" : "literal";
}

std::optional<SearchMode> ParseSearchMode(std::string_view name) {
    if (name == "literal") return SearchMode::Literal;
    if (name == "fast") return SearchMode::Fast;
    return std::nullopt;
}

SearchMode DefaultSearchMode(int boardSize) {
    return boardSize <= 9 ? SearchMode::Literal : SearchMode::Fast;
}

long long DefaultProofNodeLimit(int boardSize) { return boardSize <= 9 ? 0 : 200; }

}  // namespace Fenwold::Sudoku
