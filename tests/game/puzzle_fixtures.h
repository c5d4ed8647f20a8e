#pragma once
// Small boards shared by the puzzle tests.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "game/puzzle_data.h"

namespace Fenwold::Sudoku::Testing {

// 4 × 4 in 2 × 2 boxes. Solution (stored): 0 1 2 3 / 2 3 0 1 / 1 0 3 2 / 3 2 1 0; clues at the
// corners and on the falling diagonal's middle cells (1,1) and (2,2).
inline constexpr const char* kFourByFour = "17,2,2,t0,1,2,t3,2,t3,0,1,1,0,t3,2,t3,2,1,t0";

// 1 × 2 boxes: a 2 × 2 board, solution 0 1 / 1 0, one clue at (0, 1).
inline constexpr const char* kTwoByTwo = "9,1,2,0,t1,1,0";

inline std::filesystem::path DataFile(const std::string& name) {
    return std::filesystem::path(SUDOKU_SOURCE_DIR) / "tests/game/data" / name;
}

inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline PuzzleData FourByFour(int shift = 0) { return PuzzleData(kFourByFour, shift, "easy"); }

}  // namespace Fenwold::Sudoku::Testing
