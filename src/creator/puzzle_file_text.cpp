/*
 * Writes the shape and cells as one comma-separated line, in row order.
 */
#include "creator/puzzle_file_text.h"

namespace Fenwold::Sudoku {

std::string PuzzleFileText(int seed, int boxRows, int boxCols, const Grid& solvedState,
                           const Grid& unSolvedState) {
    std::string text =
        std::to_string(seed) + "," + std::to_string(boxRows) + "," + std::to_string(boxCols);
    for (std::size_t r = 0; r < solvedState.size(); ++r) {
        for (std::size_t c = 0; c < solvedState[r].size(); ++c) {
            text += ',';
            // The unsolved grid decides only the marker; the number comes from the solved grid, so
            // a given 4 is written "t4".
            if (unSolvedState[r][c] != -1) text += 't';
            text += std::to_string(solvedState[r][c]);
        }
    }
    text += '\n';
    return text;
}

}  // namespace Fenwold::Sudoku
