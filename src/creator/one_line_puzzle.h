#pragma once
// The one-line form of a puzzle: its cells row by row, one character each. "." or "0" is
// an empty cell; "1" to "9" are the numbers 1 to 9 and "A" to "Z" the numbers 10 to 35
// (read in either case, written in upper case), so a 25 × 25 board uses 1-9 and A-P.
// Numbers here are board numbers; the grids hold them 0-based with -1 for an empty cell.

#include <string>
#include <string_view>

#include "creator/working_board.h"
#include "engine/outcome.h"

namespace Fenwold::Sudoku {

constexpr int kOneLineCells = 81;
constexpr int kOneLineMaxSize = 35;  // the numbers one character can name

// A 9 × 9 puzzle: the clues, or the reason the line is malformed. Trailing white space
// (a carriage return, say) is ignored.
Outcome<Grid> ParseOneLinePuzzle(std::string_view line);
// The same for a board of the given box shape.
Outcome<Grid> ParseOneLinePuzzle(std::string_view line, int boxRows, int boxCols);
// The line without its trailing white space.
std::string_view TrimOneLine(std::string_view line);
// A full or partial grid back in the one-line form.
std::string OneLineText(const Grid& grid);

}  // namespace Fenwold::Sudoku
