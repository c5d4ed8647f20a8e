#include "creator/puzzle_check.h"

namespace Fenwold::Sudoku {

PuzzleChecker::PuzzleChecker(int boxRows, int boxCols, int seed) {
    creator.BoxRows = boxRows;
    creator.BoxCols = boxCols;
    creator.Seed = seed;
}

bool PuzzleChecker::PlaceClues(const Grid& clues) {
    creator.Init();
    WorkingBoard& board = creator.workingBoard;
    for (int r = 0; r < board.Size(); ++r) {
        for (int c = 0; c < board.Size(); ++c) {
            const int n = clues[r][c];
            if (n < 0) continue;
            if (!board.At(r, c).IsPossible(n)) return false;
            board.SetNumber(r, c, n);
        }
    }
    return true;
}

PuzzleCheckResult PuzzleChecker::Check(const Grid& clues, bool grade) {
    using Result = SudokuCreatorWorker::SolveBoardResult;
    PuzzleCheckResult result;
    creator.CreateRandom();
    if (!PlaceClues(clues)) return result;
    switch (creator.SolveBoard(false, true)) {
        case Result::Fail: return result;
        case Result::FailAll: result.solutions = 2; return result;
        case Result::Success: break;
    }
    result.solutions = 1;
    creator.SolveBoard(false, false);  // the board is as it was; this finds the one solution
    creator.workingBoard.SetSolvedState();
    result.solution = creator.workingBoard.solvedState;
    if (!grade) return result;

    PlaceClues(clues);
    creator.workingBoard.solvedState = result.solution;
    creator.Grade();  // nothing rejected or required: it always solves and passes
    result.grade = creator.Totals();
    return result;
}

}  // namespace Fenwold::Sudoku
