/*
 * Turns the state of a game into one step to teach. The placed numbers are copied to a rater board
 * and compared with the solution; any mismatch ends the work with the list of those cells.
 * Otherwise the candidates the numbers leave are narrowed cell by cell, and the rater looks for
 * its next step from them.
 */
#include "board/teaching_step.h"

#include <algorithm>

#include "game/puzzle_data.h"

namespace Fenwold::Sudoku {

namespace {

// Digits start at 1: digit 4 gives 8, and 0 would shift by a negative count, which is undefined.
NumberMask Bit(int digit) { return NumberMask{1} << (digit - 1); }

}  // namespace

TeachingStep NextTeachingStep(const PuzzleData& model, const ProvenOut& provenOut) {
    TeachingStep out;
    const int size = model.boardSize;
    RaterBoard board{model.boxRows, model.boxCols, std::vector<int>(size * size, 0)};
    for (int row = 0; row < size; ++row) {
        for (int col = 0; col < size; ++col) {
            const int number = model.GetNumber(row, col);
            if (number < 1) continue;
            if (number != model.GetCorrectNumber(row, col))
                out.wrongCells.push_back(row * size + col);
            board.numbers[row * size + col] = number;
        }
    }
    if (!out.wrongCells.empty()) {
        out.kind = TeachingStep::Kind::WrongNumbers;
        return out;
    }

    CandidateGrid candidates = BasicCandidates(board);
    for (int row = 0; row < size; ++row) {
        for (int col = 0; col < size; ++col) {
            const int cell = row * size + col;
            if (board.numbers[cell] != 0) continue;
            const NumberMask answer = Bit(model.GetCorrectNumber(row, col));
            NumberMask narrowed = candidates[cell];
            // provenOut may be empty or shorter than the board; cells past its end lose nothing.
            if (cell < static_cast<int>(provenOut.size())) narrowed &= ~provenOut[cell];
            NumberMask notes = 0;
            for (int note : model.GetNotes(row, col)) notes |= Bit(note);
            // With answer 5 and candidates {2, 5, 7}, notes {2, 5} leave {2, 5}; notes {2, 7} or
            // none change nothing.
            if ((notes & answer) != 0) narrowed &= notes;
            // Whatever narrows a cell must leave its answer, or the rater would reason
            // from a falsehood.
            if ((narrowed & answer) != 0) candidates[cell] = narrowed;
        }
    }
    std::optional<RaterStep> step = NextRaterStep(board, &candidates);
    if (!step) return out;
    out.kind = TeachingStep::Kind::Step;
    out.step = std::move(*step);
    return out;
}

}  // namespace Fenwold::Sudoku
