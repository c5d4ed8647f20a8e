// A new game from a puzzle file: seed, box rows, box columns, then one field per cell, row by
// row, a leading "t" marking a clue; every field holds the solution in stored numbering.

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "game/puzzle_data.h"

namespace Fenwold::Sudoku {
namespace {

// Line breaks are included, so a newline after the last field does no harm.
constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

// The fields are views into the given text, which must outlive them. Empty text yields one empty
// field, and a trailing comma adds an empty one at the end.
std::vector<std::string_view> SplitFields(std::string_view text) {
    std::vector<std::string_view> fields;
    for (;;) {
        const size_t comma = text.find(',');
        // Without a comma the count is npos, so substr takes all that is left and the last field
        // is stored before the return.
        fields.push_back(text.substr(0, comma));
        if (comma == std::string_view::npos) return fields;
        text.remove_prefix(comma + 1);
    }
}

// Decimal digits with an optional sign, white space allowed around them but not inside.
std::optional<int> ParseWholeNumber(std::string_view text) {
    const size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
    const bool negative = text.front() == '-';
    if (negative || text.front() == '+') text.remove_prefix(1);
    // Refuses a lone sign, inner white space and a second sign; from_chars accepts a minus itself,
    // so "--5" would otherwise pass.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    // Parsed as its magnitude in a wider type so that the most negative value still fits.
    long long magnitude = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // Catches digit runs too long even for long long, which from_chars reports as out of range.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    const long long value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<int>(value);
}

// A field as it goes into a message: control and non-ASCII bytes escaped, so nothing reaches
// a terminal raw, and a long field cut, so a huge one cannot make a huge line.
std::string Quoted(std::string_view field) {
    constexpr size_t kShown = 40;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string quoted = "\"";
    // The cut is made on the raw field, so at most 40 bytes are escaped and each grows to at most
    // four characters.
    for (const char ch : field.substr(0, kShown)) {
        // Plain char may be signed; a byte from 0x80 up would then be negative and give a wrong
        // index into kHex.
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += ch;
        } else if (c == '\n') {
            quoted += "\\n";
        } else if (c == '\r') {
            quoted += "\\r";
        } else if (c == '\t') {
            quoted += "\\t";
        } else if (c < 0x20 || c >= 0x7f) {
            quoted += "\\x";
            // High half first: byte 0xEF comes out as \xef.
            quoted += kHex[c >> 4];
            quoted += kHex[c & 0xF];
        } else {
            quoted += ch;
        }
    }
    quoted += '"';
    // The size given is that of the whole field, not of the part shown.
    if (field.size() > kShown) quoted += "... (" + std::to_string(field.size()) + " characters)";
    return quoted;
}

// The index must lie within fields; Init makes sure of three fields before the first call.
int HeaderNumber(const std::vector<std::string_view>& fields, size_t index, const char* name) {
    const auto value = ParseWholeNumber(fields[index]);
    if (!value)
        throw PuzzleLoadError("field " + std::to_string(index) + " (" + name + ") " +
                              Quoted(fields[index]) + " is not a whole number");
    return *value;
}

std::string CellName(int row, int col) {
    return "cell (" + std::to_string(row) + ", " + std::to_string(col) + ")";
}

}  // namespace

// The shift and group are set before Init runs, because Init keeps both as it finds them.
PuzzleData::PuzzleData(std::string_view puzzleFileContents, int shift, std::string group)
    : shiftAmount(shift), groupId(std::move(group)) {
    Init(puzzleFileContents);
}

Outcome<PuzzleData> PuzzleData::FromFile(std::string_view puzzleFileContents, int shift,
                                         std::string group) {
    try {
        return PuzzleData(puzzleFileContents, shift, std::move(group));
    } catch (const PuzzleLoadError& error) {
        // Only PuzzleLoadError becomes a Failure; other exceptions, such as running out of memory,
        // pass through.
        return Failure{error.what()};
    }
}

int PuzzleData::CheckedBoardSize(int rows, int cols) {
    if (rows < 1 || cols < 1)
        throw PuzzleLoadError("box rows " + std::to_string(rows) + " and box columns " +
                              std::to_string(cols) + ": a box side must be at least 1");
    // Each side is tested before the product, so the multiplication sees sides of at most 25 and
    // cannot overflow. Boxes of 5 by 5 just fit with 25; 4 by 7 makes 28 and is refused.
    if (rows > kMaxBoardSize || cols > kMaxBoardSize || rows * cols > kMaxBoardSize)
        throw PuzzleLoadError("box rows " + std::to_string(rows) + " and box columns " +
                              std::to_string(cols) + " make a board larger than " +
                              std::to_string(kMaxBoardSize) + "x" + std::to_string(kMaxBoardSize));
    return rows * cols;
}

// Everything is parsed and checked in local variables, and the members are assigned only after the
// last check, which is how a failed load leaves the old board in place.
void PuzzleData::Init(std::string_view puzzleFileContents) {
    const std::vector<std::string_view> fields = SplitFields(puzzleFileContents);
    if (fields.size() < 3)
        throw PuzzleLoadError("the puzzle text has " + std::to_string(fields.size()) +
                              " fields, too few for a seed, box rows and box columns");
    const int newSeed = HeaderNumber(fields, 0, "seed");
    const int rows = HeaderNumber(fields, 1, "box rows");
    const int cols = HeaderNumber(fields, 2, "box columns");
    const int size = CheckedBoardSize(rows, cols);
    // A 9x9 board needs 3 + 81 = 84 fields. Fields beyond that number are ignored.
    const size_t needed = 3 + static_cast<size_t>(size * size);
    if (fields.size() < needed)
        throw PuzzleLoadError("a " + std::to_string(size) + "x" + std::to_string(size) +
                              " board needs " + std::to_string(needed) +
                              " fields but the puzzle text has " + std::to_string(fields.size()));

    std::vector<std::vector<int>> clues;
    std::vector<std::vector<int>> solution;
    std::vector<std::vector<CellData>> cells;
    // Index of the current row's first cell, just past the header. With size 9, row 0 starts at
    // field 3 and row 1 at field 12.
    size_t cursor = 3;
    for (int row = 0; row < size; ++row) {
        clues.emplace_back();
        solution.emplace_back();
        cells.emplace_back(static_cast<size_t>(size));
        for (int col = 0; col < size; ++col) {
            std::string_view field = fields[cursor + static_cast<size_t>(col)];
            // The "t" has to be the field's very first character: "t 4" is read as clue 4, while "
            // t4" is refused as no whole number.
            const bool isClue = field.starts_with('t');
            if (isClue) field.remove_prefix(1);
            const auto number = ParseWholeNumber(field);
            if (!number)
                throw PuzzleLoadError(CellName(row, col) + ": " +
                                      Quoted(fields[cursor + static_cast<size_t>(col)]) +
                                      " is not a whole number with an optional leading \"t\"");
            // Must hold before CheckSolution, which uses the numbers as indexes.
            if (*number < 0 || *number >= size)
                throw PuzzleLoadError(CellName(row, col) + ": stored number " +
                                      std::to_string(*number) + " is outside 0 to " +
                                      std::to_string(size - 1));
            solution.back().push_back(*number);
            // "t4" puts 4 in both grids; a plain "4" puts 4 in the solution and -1 here, which
            // leaves the cell to the player.
            clues.back().push_back(isClue ? *number : -1);
        }
        cursor += static_cast<size_t>(size);
    }
    CheckSolution(solution, rows, cols);

    // From here on nothing is refused. The revision is not touched, so a fresh board does not
    // count as a move.
    seed = newSeed;
    boxRows = rows;
    boxCols = cols;
    boardSize = size;
    defaultState = std::move(clues);
    solvedState = std::move(solution);
    cellDatas = std::move(cells);
    // A history or a time of some other board means nothing on this one.
    elapsedTime = 0;
    undoStack.clear();
    logUndos = false;
}

}  // namespace Fenwold::Sudoku
