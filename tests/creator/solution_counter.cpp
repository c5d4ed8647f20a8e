#include "creator/solution_counter.h"

namespace CreatorTest {
namespace {

struct Counter {
    int boxRows;
    int boxCols;
    int size;
    int limit;
    Grid grid;
    Grid first;
    int found = 0;

    bool Allowed(int row, int col, int n) const {
        for (int i = 0; i < size; ++i)
            if (grid[row][i] == n || grid[i][col] == n) return false;
        const int top = row - row % boxRows;
        const int left = col - col % boxCols;
        for (int r = top; r < top + boxRows; ++r)
            for (int c = left; c < left + boxCols; ++c)
                if (grid[r][c] == n) return false;
        return true;
    }

    int Options(int row, int col) const {
        int options = 0;
        for (int n = 0; n < size; ++n) options += Allowed(row, col, n);
        return options;
    }

    // Fills the empty cell with the fewest allowed numbers first, trying them in order.
    void Search() {
        int bestRow = -1;
        int bestCol = -1;
        int bestOptions = size + 1;
        for (int r = 0; r < size && bestOptions > 0; ++r) {
            for (int c = 0; c < size; ++c) {
                if (grid[r][c] != -1) continue;
                const int options = Options(r, c);
                if (options < bestOptions) {
                    bestOptions = options;
                    bestRow = r;
                    bestCol = c;
                }
            }
        }
        if (bestRow == -1) {
            if (found++ == 0) first = grid;
            return;
        }
        for (int n = 0; n < size && found < limit; ++n) {
            if (!Allowed(bestRow, bestCol, n)) continue;
            grid[bestRow][bestCol] = n;
            Search();
            grid[bestRow][bestCol] = -1;
        }
    }
};

}  // namespace

int CountSolutions(int boxRows, int boxCols, Grid grid, int limit, Grid* solution) {
    Counter counter{boxRows, boxCols, boxRows * boxCols, limit, std::move(grid), {}};
    // Clashing clues have no solution; the search only checks the cells it fills.
    for (int r = 0; r < counter.size; ++r) {
        for (int c = 0; c < counter.size; ++c) {
            const int n = counter.grid[r][c];
            if (n == -1) continue;
            counter.grid[r][c] = -1;
            const bool ok = counter.Allowed(r, c, n);
            counter.grid[r][c] = n;
            if (!ok) return 0;
        }
    }
    counter.Search();
    if (counter.found == 1 && solution) *solution = counter.first;
    return counter.found;
}

bool IsValidSolution(int boxRows, int boxCols, const Grid& grid) {
    const int size = boxRows * boxCols;
    for (const auto& row : grid)
        for (int n : row)
            if (n < 0 || n >= size) return false;
    Grid copy = grid;
    Grid out;
    return CountSolutions(boxRows, boxCols, copy, 2, &out) == 1 && out == grid;
}

}  // namespace CreatorTest
