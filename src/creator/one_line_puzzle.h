#pragma once
// The common one-line form of a 9 × 9 puzzle: 81 characters row by row, "." or "0" for an
// empty cell and the digits 1 to 9 for a given one.

#include <optional>
#include <string>
#include <string_view>

#include "creator/working_board.h"

namespace Fenwold::Sudoku {

constexpr int kOneLineCells = 81;

// The clues, 0-based with -1 for an empty cell; nothing, with the reason in error, when the
// line is malformed. Trailing white space (a carriage return, say) is ignored.
std::optional<Grid> ParseOneLinePuzzle(std::string_view line, std::string& error);
// A full or partial 9 × 9 grid back in the one-line form.
std::string OneLineText(const Grid& grid);

}  // namespace Fenwold::Sudoku
