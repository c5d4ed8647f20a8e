/*
 * Places clues on the creator's board and searches for up to two solutions; a puzzle with exactly
 * one is then solved and, if asked, graded. Check relies on what CountSolutions leaves behind: the
 * stored solution in fast mode, otherwise the board to solve.
 */
#include "creator/puzzle_check.h"

namespace Fenwold::Sudoku {

PuzzleChecker::PuzzleChecker(int boxRows, int boxCols, int seed, SearchMode mode) {
    creator.BoxRows = boxRows;
    creator.BoxCols = boxCols;
    creator.Seed = seed;
    creator.Search = mode;
}

bool PuzzleChecker::PlaceClues(const Grid& clues) {
    creator.Init();
    WorkingBoard& board = creator.workingBoard;
    for (int r = 0; r < board.Size(); ++r) {
        for (int c = 0; c < board.Size(); ++c) {
            const int n = clues[r][c];
            if (n < 0) continue;
            // A clue already ruled out stops the placing with the board partly filled, and
            // CountSolutions returns 0 without a search.
            if (!board.At(r, c).IsPossible(n)) return false;
            board.SetNumber(r, c, n);
        }
    }
    return true;
}

int PuzzleChecker::CountSolutions(const Grid& clues) {
    using Result = SudokuCreatorWorker::SolveBoardResult;
    creator.CreateRandom();
    if (!PlaceClues(clues)) return 0;
    if (creator.Search == SearchMode::Fast)
        return singlesSearch.Count(creator.workingBoard, 2, &fastSolution);
    // With these arguments Fail means no solution, FailAll more than one and Success exactly one.
    switch (creator.SolveBoard(false, true)) {
        case Result::Fail:
            return 0;
        case Result::FailAll:
            return 2;
        case Result::Success:
            break;
    }
    return 1;
}

PuzzleCheckResult PuzzleChecker::Check(const Grid& clues, bool grade) {
    PuzzleCheckResult result;
    result.solutions = CountSolutions(clues);
    if (result.solutions != 1) return result;
    if (creator.Search == SearchMode::Fast) {
        result.solution = fastSolution;
    } else {
        creator.SolveBoard(false, false);  // the board is as it was; this finds the one solution
        creator.workingBoard.SetSolvedState();
        result.solution = creator.workingBoard.solvedState;
    }
    if (!grade) return result;

    // Grading must start from the clues alone, not from a solved board. The result can be ignored,
    // as CountSolutions has already placed the same clues without a clash.
    PlaceClues(clues);
    creator.workingBoard.solvedState = result.solution;
    creator.Grade();  // nothing rejected or required: it always solves and passes
    result.grade = creator.Totals();
    return result;
}

}  // namespace Fenwold::Sudoku
