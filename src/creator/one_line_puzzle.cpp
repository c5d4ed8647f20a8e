#include "creator/one_line_puzzle.h"

namespace Fenwold::Sudoku {

std::optional<Grid> ParseOneLinePuzzle(std::string_view line, std::string& error) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
        line.remove_suffix(1);
    if (line.size() != kOneLineCells) {
        error = "expected 81 cells, found " + std::to_string(line.size()) + " characters";
        return std::nullopt;
    }
    Grid grid(9, std::vector<int>(9, -1));
    for (int i = 0; i < kOneLineCells; ++i) {
        const char ch = line[i];
        if (ch == '.' || ch == '0') continue;
        if (ch < '1' || ch > '9') {
            error = "unexpected character at position " + std::to_string(i + 1);
            return std::nullopt;
        }
        grid[i / 9][i % 9] = ch - '1';
    }
    return grid;
}

std::string OneLineText(const Grid& grid) {
    std::string text;
    for (const auto& row : grid)
        for (int n : row) text += n < 0 ? '.' : static_cast<char>('1' + n);
    return text;
}

}  // namespace Fenwold::Sudoku
