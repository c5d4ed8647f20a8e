#include "creator/puzzle_check.h"

#include "creator/sudoku_creator_worker.h"

namespace Fenwold::Sudoku {
namespace {

// Places the clues; false when two of them clash in a row, column or box.
bool PlaceClues(WorkingBoard& board, const Grid& clues) {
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

}  // namespace

PuzzleCheckResult CheckPuzzle(int boxRows, int boxCols, const Grid& clues, bool grade, int seed) {
    using Result = SudokuCreatorWorker::SolveBoardResult;
    PuzzleCheckResult result;
    SudokuCreatorWorker creator;
    creator.BoxRows = boxRows;
    creator.BoxCols = boxCols;
    creator.Seed = seed;
    creator.CreateRandom();
    creator.Init();
    if (!PlaceClues(creator.workingBoard, clues)) return result;

    switch (creator.SolveBoard(false, true)) {
        case Result::Fail: return result;
        case Result::FailAll: result.solutions = 2; return result;
        case Result::Success: break;
    }
    result.solutions = 1;
    creator.SolveBoard(false, false);  // the board is as it was; find the one solution
    creator.workingBoard.SetSolvedState();
    result.solution = creator.workingBoard.solvedState;
    if (!grade) return result;

    const Grid solution = result.solution;
    creator.Init();
    PlaceClues(creator.workingBoard, clues);
    creator.workingBoard.solvedState = solution;
    creator.workingBoard.SetUnSolvedState();
    creator.Grade();  // nothing rejected or required: it always solves and passes
    result.grade = creator.Totals();
    return result;
}

}  // namespace Fenwold::Sudoku
