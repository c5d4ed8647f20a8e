#pragma once
// The puzzle file text of a creator's output: seed, box rows, box columns, then every
// cell's solution number (0-based), marked with a leading "t" where the puzzle gives it.
// One line, so a line break never lands before a clue marker.

#include <string>

#include "creator/working_board.h"

namespace Fenwold::Sudoku {

std::string PuzzleFileText(int seed, int boxRows, int boxCols, const Grid& solvedState,
                           const Grid& unSolvedState);

}  // namespace Fenwold::Sudoku
