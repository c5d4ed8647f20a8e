// sudoku puzzle show|solution|record FILE [--shift K] [--group ID]: a puzzle file as the game
// reads it, for checking files by hand and in scripts.

#include <charconv>
#include <functional>
#include <iostream>
#include <optional>
#include <string>

#include "app/commands.h"
#include "game/puzzle_data.h"
#include "game/puzzle_folder.h"
#include "save/json_writer.h"
#include "save/save_text_error.h"

namespace {

using Fenwold::Sudoku::PuzzleData;

constexpr const char* kUsage =
    "usage: sudoku puzzle show FILE [--shift K]\n"
    "       sudoku puzzle solution FILE [--shift K]\n"
    "       sudoku puzzle record FILE [--shift K] [--group ID]\n";

// The parsed command line as Run takes it; without the options, shift stays 0 and group empty.
struct PuzzleOptions {
    std::string action;
    std::string file;
    int shift = 0;
    std::string group;
};

// Status 2 marks a bad command line, and 1 a file that cannot be read or used, so scripts can tell
// them apart.
int UsageError(const std::string& reason) {
    std::cerr << "sudoku puzzle: " << reason << "\n" << kUsage;
    return 2;
}

// Takes a sign only as a minus: "-3" is a number, while "+3", "3x", an empty text and a value
// beyond int give nullopt.
std::optional<int> WholeNumber(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [at, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || at != end) return std::nullopt;
    return value;
}

// The board one line per row, cells separated by one space; `cell` gives a cell's text.
void PrintBoard(const PuzzleData& puzzle, const std::function<std::string(int, int)>& cell) {
    for (int row = 0; row < puzzle.boardSize; ++row) {
        std::string line;
        for (int col = 0; col < puzzle.boardSize; ++col) {
            // The space goes before each cell but the first, so no line ends in one.
            if (col > 0) line += ' ';
            line += cell(row, col);
        }
        std::cout << line << '\n';
    }
}

// Reading and parsing fail separately. Messages go to the error stream, so standard output holds
// nothing but the board or the record.
int Run(const PuzzleOptions& options) {
    const auto text =
        Fenwold::Sudoku::ReadPuzzleFile(Fenwold::Sudoku::PuzzleFile::FromPath(options.file));
    if (!text) {
        std::cerr << "sudoku puzzle: " << text.Reason() << '\n';
        return 1;
    }
    const auto loaded = PuzzleData::FromFile(*text, options.shift, options.group);
    if (!loaded) {
        // The path is put in front here, while a reading failure is printed with its reason alone.
        std::cerr << "sudoku puzzle: " << options.file << ": " << loaded.Reason() << '\n';
        return 1;
    }
    const PuzzleData& puzzle = *loaded;

    if (options.action == "show") {
        // A cell of any type but Clue prints as a dot, so the rows keep their columns.
        PrintBoard(puzzle, [&](int row, int col) {
            return puzzle.GetCellType(row, col) == PuzzleData::CellType::Clue
                       ? std::to_string(puzzle.GetNumber(row, col))
                       : std::string(".");
        });
    } else if (options.action == "solution") {
        // Clues are included: every cell prints its correct number.
        PrintBoard(puzzle, [&](int row, int col) {
            return std::to_string(puzzle.GetCorrectNumber(row, col));
        });
    } else {
        // This branch is `record`, since RunPuzzleCommand lets just three actions through; a
        // fourth needs its own branch above. The text is complete before it is printed, so a
        // SaveTextError leaves no half record on standard output.
        try {
            std::cout << Fenwold::ConvertToJsonString(puzzle.Save()) << '\n';
        } catch (const Fenwold::SaveTextError& failure) {
            std::cerr << "sudoku puzzle: " << failure.what() << '\n';
            return 1;
        }
    }
    return 0;
}

}  // namespace

// The action must come first, because the check on --group depends on it; after it the file and
// the options may stand in any order.
int RunPuzzleCommand(const CommandArgs& args) {
    if (args.empty()) return UsageError("missing action");
    PuzzleOptions options;
    options.action = args[0];
    if (options.action != "show" && options.action != "solution" && options.action != "record")
        return UsageError("unknown action '" + options.action + "'");

    bool haveFile = false;
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--shift" || arg == "--group") {
            if (i + 1 >= args.size()) return UsageError(arg + " needs a value");
            // The next word is taken whatever it looks like, so `--shift -1` works, and ++i keeps
            // the loop from reading it again as a file. An option given twice keeps its last
            // value.
            const std::string& value = args[++i];
            if (arg == "--group") {
                if (options.action != "record") return UsageError("--group goes with record only");
                options.group = value;
            } else if (const auto shift = WholeNumber(value)) {
                options.shift = *shift;
            } else {
                return UsageError("--shift needs a whole number, not '" + value + "'");
            }
        } else if (arg.starts_with("--")) {
            return UsageError("unknown option '" + arg + "'");
        } else if (haveFile) {
            return UsageError("one puzzle file at a time");
        } else {
            options.file = arg;
            haveFile = true;
        }
    }
    // Checked after the loop, since the file may follow the options.
    if (!haveFile) return UsageError("missing puzzle file");
    return Run(options);
}
