// The check that a loaded solution is a complete Sudoku grid, shared by puzzle files and
// save records: play counts on it, since a cell is correct when it matches the solution.

#include <string>
#include <vector>

#include "game/puzzle_data.h"

namespace Fenwold::Sudoku {

void PuzzleData::CheckSolution(const std::vector<std::vector<int>>& solution, int rows, int cols) {
    const int size = rows * cols;
    const auto slots = static_cast<size_t>(size) * static_cast<size_t>(size);
    // Where each number was first seen in each row, column and box: row × size + col + 1.
    std::vector<int> inRow(slots, 0), inCol(slots, 0), inBox(slots, 0);
    auto cellName = [](int r, int c) {
        return "cell (" + std::to_string(r) + ", " + std::to_string(c) + ")";
    };
    for (int r = 0; r < size; ++r) {
        for (int c = 0; c < size; ++c) {
            const int n = solution[static_cast<size_t>(r)][static_cast<size_t>(c)];
            const int box = (r / rows) * rows + c / cols;
            const int here = r * size + c + 1;
            const struct {
                std::vector<int>& seen;
                int unit;
                const char* name;
            } units[] = {{inRow, r, "row"}, {inCol, c, "column"}, {inBox, box, "box"}};
            for (const auto& u : units) {
                int& first = u.seen[static_cast<size_t>(u.unit * size + n)];
                if (first != 0) {
                    const int at = first - 1;
                    throw PuzzleLoadError("the solution is not a valid grid: " + cellName(r, c) +
                                          " repeats stored number " + std::to_string(n) + " of " +
                                          cellName(at / size, at % size) + " in its " + u.name);
                }
            }
            for (const auto& u : units) u.seen[static_cast<size_t>(u.unit * size + n)] = here;
        }
    }
}

}  // namespace Fenwold::Sudoku
