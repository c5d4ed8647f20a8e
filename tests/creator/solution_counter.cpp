/*
 * Counts how many ways a partly filled Sudoku grid can be completed, by depth-first search up to a
 * limit. CountSolutions loads the clues into a Counter, sets the deadline and starts Search, which
 * makes one placement, calls itself and takes the placement back. All levels of the recursion
 * share one grid and one set of masks, so Set changes them together. IsValidSolution reuses the
 * count: a full grid is valid when it is its own single solution.
 */
#include "creator/solution_counter.h"

#include <bit>
#include <chrono>
#include <cstdint>

namespace CreatorTest {
namespace {

// Plain backtracking on row, column and box masks. Each step fills the most constrained
// spot: the empty cell with the fewest allowed numbers, or, when that is fewer, the places
// left for one number in one row, column or box. Without the second choice large boards
// with few clues take far too long.
struct Counter {
    int boxRows;
    int boxCols;
    int size;
    int limit;
    Grid grid;
    Grid first;
    int found = 0;
    std::vector<std::uint64_t> rows, cols, boxes;
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
    long long nodes = 0;
    // Once set, further Search calls return at once, so the loops still open higher up only undo
    // their placements on the way out.
    bool outOfTime = false;

    // A band of boxes holds boxRows boxes side by side. With 2 × 3 boxes, cell (3,4) gives 3 / 2 *
    // 2 + 4 / 3 = 3.
    int BoxOf(int row, int col) const { return row / boxRows * boxRows + col / boxCols; }
    std::uint64_t Used(int row, int col) const {
        return rows[row] | cols[col] | boxes[BoxOf(row, col)];
    }
    // Clearing drops the bit for the whole row, column and box, so n must be the number this cell
    // holds and must have been unused there when it was set.
    void Set(int row, int col, int n, bool on) {
        const std::uint64_t bit = std::uint64_t{1} << n;
        if (on) {
            rows[row] |= bit;
            cols[col] |= bit;
            boxes[BoxOf(row, col)] |= bit;
        } else {
            rows[row] &= ~bit;
            cols[col] &= ~bit;
            boxes[BoxOf(row, col)] &= ~bit;
        }
        grid[row][col] = on ? n : -1;
    }
    std::uint64_t All() const {
        // Shifting a 64-bit value by 64 is undefined, so that size gets its full mask directly.
        // Size 9 gives 511.
        return size >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << size) - 1;
    }
    // The k-th cell of unit u: rows 0 .. size-1, columns size .. 2 size-1, then boxes.
    std::pair<int, int> UnitCell(int u, int k) const {
        if (u < size) return {u, k};
        if (u < 2 * size) return {k, u - size};
        const int b = u - 2 * size;
        // Inverse of BoxOf. With 2 × 3 boxes, box 3 starts at row 2, column 3, and k = 4 is the
        // cell (3,4).
        const int top = b / boxRows * boxRows;
        const int left = b % boxRows * boxCols;
        return {top + k / boxCols, left + k % boxCols};
    }

    void Search() {
        if (outOfTime) return;
        // The clock is read once in 1024 nodes, so a search may overrun the deadline a little, and
        // one shorter than that never times out.
        if (++nodes % 1024 == 0 && std::chrono::steady_clock::now() > deadline) {
            outOfTime = true;
            return;
        }
        int bestRow = -1;
        int bestCol = -1;
        int bestOptions = size + 1;
        for (int r = 0; r < size && bestOptions > 0; ++r) {
            for (int c = 0; c < size; ++c) {
                if (grid[r][c] != -1) continue;
                const int options = std::popcount(~Used(r, c) & All());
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
        if (bestOptions == 0) return;
        // The number with the fewest places in some unit, when that beats the best cell.
        int bestUnit = -1;
        int bestNumber = -1;
        // A unit must be strictly better than the best cell. Either choice covers every
        // completion: the cell needs some number, and the number needs some place in the unit.
        int bestPlaces = bestOptions;
        for (int u = 0; u < 3 * size && bestPlaces > 1; ++u) {
            for (int n = 0; n < size && bestPlaces > 1; ++n) {
                int places = 0;
                bool placed = false;
                for (int k = 0; k < size && !placed; ++k) {
                    const auto [r, c] = UnitCell(u, k);
                    if (grid[r][c] == n)
                        placed = true;
                    else if (grid[r][c] == -1 && !((Used(r, c) >> n) & 1))
                        ++places;
                }
                if (placed) continue;
                if (places == 0) return;  // the number fits nowhere in the unit
                if (places < bestPlaces) {
                    bestPlaces = places;
                    bestUnit = u;
                    bestNumber = n;
                }
            }
        }
        if (bestUnit == -1) {
            for (int n = 0; n < size && found < limit; ++n) {
                if ((Used(bestRow, bestCol) >> n) & 1) continue;
                Set(bestRow, bestCol, n, true);
                Search();
                Set(bestRow, bestCol, n, false);
            }
            return;
        }
        for (int k = 0; k < size && found < limit; ++k) {
            const auto [r, c] = UnitCell(bestUnit, k);
            if (grid[r][c] != -1 || ((Used(r, c) >> bestNumber) & 1)) continue;
            Set(r, c, bestNumber, true);
            Search();
            Set(r, c, bestNumber, false);
        }
    }
};

}  // namespace

int CountSolutions(int boxRows, int boxCols, Grid grid, int limit, Grid* solution,
                   double maxSeconds) {
    const int size = boxRows * boxCols;
    const std::vector<std::uint64_t> none(static_cast<std::size_t>(size), 0);
    // The values follow the order in which Counter declares its fields, so moving a field means
    // moving its value here.
    Counter counter{boxRows, boxCols, size, limit, Grid(size, std::vector<int>(size, -1)),       {},
                    0,       none,    none, none,  std::chrono::steady_clock::time_point::max(), 0,
                    false};
    // Clashing clues have no solution.
    for (int r = 0; r < size; ++r) {
        for (int c = 0; c < size; ++c) {
            const int n = grid[r][c];
            if (n == -1) continue;
            if ((counter.Used(r, c) >> n) & 1) return 0;
            counter.Set(r, c, n, true);
        }
    }
    if (maxSeconds > 0)
        counter.deadline = std::chrono::steady_clock::now() +
                           std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                               std::chrono::duration<double>(maxSeconds));
    counter.Search();
    // Solutions found before time ran out are not reported, since the count is incomplete.
    if (counter.outOfTime) return -1;
    if (counter.found == 1 && solution) *solution = counter.first;
    return counter.found;
}

bool IsValidSolution(int boxRows, int boxCols, const Grid& grid) {
    const int size = boxRows * boxCols;
    // Checked first because an accepted number becomes a shift count in the masks, and because -1
    // would pass as an empty cell.
    for (const auto& row : grid)
        for (int n : row)
            if (n < 0 || n >= size) return false;
    Grid copy = grid;
    Grid out;
    return CountSolutions(boxRows, boxCols, copy, 2, &out) == 1 && out == grid;
}

}  // namespace CreatorTest
