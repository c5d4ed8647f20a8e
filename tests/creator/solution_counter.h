#pragma once
// An independent solution counter for the tests: plain backtracking on a grid of numbers,
// most constrained cell first, with none of the creator's code, so its answers can check
// the creator's.

#include <vector>

namespace CreatorTest {

using Grid = std::vector<std::vector<int>>;  // [row][col], 0-based, -1 for empty

// Counts solutions up to limit; when exactly one is found and solution is given, it
// receives that solution. With maxSeconds above 0 the count gives up after that long and
// returns -1 (large boards with few clues can take it minutes).
int CountSolutions(int boxRows, int boxCols, Grid grid, int limit, Grid* solution = nullptr,
                   double maxSeconds = 0);

// True when grid is complete and every row, column and box holds each number once.
bool IsValidSolution(int boxRows, int boxCols, const Grid& grid);

}  // namespace CreatorTest
