#pragma once
// Checks a given puzzle with the creator's own machinery: the uniqueness search counts
// its solutions (0, 1, or 2 for "two or more"), and the grader, with every technique
// allowed, measures it once the solution is known.

#include <optional>

#include "creator/strategy.h"
#include "creator/working_board.h"

namespace Fenwold::Sudoku {

struct PuzzleCheckResult {
    int solutions = 0;              // 0, 1, or 2 meaning two or more
    Grid solution;                  // when exactly one
    std::optional<GradeTotals> grade;  // when asked for and exactly one solution
};

// clues: [row][col], 0-based, -1 for an empty cell; the board size is boxRows × boxCols.
// The search's random choices come from seed, so a result is the same on every run.
PuzzleCheckResult CheckPuzzle(int boxRows, int boxCols, const Grid& clues, bool grade,
                              int seed = 1);

}  // namespace Fenwold::Sudoku
