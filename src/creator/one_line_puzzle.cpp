/*
 * Converts between a line of characters and a grid. Parsing trims the line's end, checks its
 * length against the board's cell count, then stores each character's number less one, which turns
 * an empty cell's 0 into -1; writing reverses this.
 */
#include "creator/one_line_puzzle.h"

namespace Fenwold::Sudoku {
namespace {

// The board number of a character, 0 for an empty cell, -1 for anything else.
int NumberOf(char ch) {
    if (ch == '.' || ch == '0') return 0;
    if (ch >= '1' && ch <= '9') return ch - '0';
    if (ch >= 'A' && ch <= 'Z') return ch - 'A' + 10;
    if (ch >= 'a' && ch <= 'z') return ch - 'a' + 10;
    return -1;
}

}  // namespace

std::string_view TrimOneLine(std::string_view line) {
    // Only the end is trimmed: a leading space stays, counts as a character and is refused by the
    // parser.
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
        line.remove_suffix(1);
    return line;
}

Outcome<Grid> ParseOneLinePuzzle(std::string_view line) { return ParseOneLinePuzzle(line, 3, 3); }

Outcome<Grid> ParseOneLinePuzzle(std::string_view line, int boxRows, int boxCols) {
    line = TrimOneLine(line);
    const int size = boxRows * boxCols;
    const auto cells = static_cast<std::size_t>(size * size);
    if (line.size() != cells)
        return Failure{"expected " + std::to_string(cells) + " cells, found " +
                       std::to_string(line.size()) + " characters"};
    Grid grid(static_cast<std::size_t>(size), std::vector<int>(static_cast<std::size_t>(size), -1));
    for (std::size_t i = 0; i < cells; ++i) {
        const int number = NumberOf(line[i]);
        // The upper limit follows the board: 'A' is 10, too large for 9 × 9 but valid on 12 × 12.
        if (number < 0 || number > size)
            return Failure{"unexpected character at position " + std::to_string(i + 1)};
        grid[i / static_cast<std::size_t>(size)][i % static_cast<std::size_t>(size)] = number - 1;
    }
    return grid;
}

// Stored 8 gives '9', stored 9 gives 'A' and stored 34 gives 'Z', the last number with a
// character.
std::string OneLineText(const Grid& grid) {
    std::string text;
    for (const auto& row : grid)
        for (int n : row)
            text += n < 0   ? '.'
                    : n < 9 ? static_cast<char>('1' + n)
                            : static_cast<char>('A' + n - 9);
    return text;
}

}  // namespace Fenwold::Sudoku
