#pragma once
// Checks given puzzles with the creator's own machinery: the uniqueness search counts the
// solutions (0, 1, or 2 for "two or more"), and the grader, with every technique allowed,
// measures a puzzle once its solution is known. One checker serves many puzzles of a shape.

#include <optional>

#include "creator/strategy.h"
#include "creator/sudoku_creator_worker.h"

namespace Fenwold::Sudoku {

struct PuzzleCheckResult {
    int solutions = 0;                 // 0, 1, or 2 meaning two or more
    Grid solution;                     // when exactly one
    std::optional<GradeTotals> grade;  // when asked for and exactly one solution
};

class PuzzleChecker {
public:
    // The search's random choices start from seed for every puzzle, so a puzzle's result
    // does not depend on the puzzles checked before it. Both modes count alike; the fast
    // one is the only one practical on large boards.
    PuzzleChecker(int boxRows, int boxCols, int seed = 1, SearchMode mode = SearchMode::Literal);

    // clues: [row][col], 0-based, -1 for an empty cell. Clues that clash have no solution.
    PuzzleCheckResult Check(const Grid& clues, bool grade);
    // Only the uniqueness search: 0, 1, or 2 for two or more.
    int CountSolutions(const Grid& clues);

private:
    bool PlaceClues(const Grid& clues);

    SudokuCreatorWorker creator;
    SinglesSearch singlesSearch;
    Grid fastSolution;  // the one the fast count found
};

}  // namespace Fenwold::Sudoku
