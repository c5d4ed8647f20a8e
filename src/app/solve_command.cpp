// sudoku solve: counts the solutions of one-line 9 × 9 puzzles with the creator's
// uniqueness search and, when asked, grades them with every technique allowed.

#include <fstream>
#include <iostream>
#include <string>

#include "app/commands.h"
#include "creator/one_line_puzzle.h"
#include "creator/puzzle_check.h"

namespace {

using namespace Fenwold::Sudoku;

constexpr const char* kSolveUsage =
    R"(usage: sudoku solve [--grade] [FILE]
Reads one-line 9 × 9 puzzles (81 characters, "." or "0" for an empty cell), one per line,
from FILE or standard input, and prints for each: the number of solutions (0, 1, or 2
meaning two or more), the solution when there is exactly one, and with --grade the
grader's totals: steps, naked-single and each technique.
)";

std::string GradeText(const GradeTotals& totals) {
    std::string text = " steps=" + std::to_string(totals.steps) +
                       " naked-single=" + std::to_string(totals.nakedSingles);
    for (int i = 0; i < kStrategyCount; ++i)
        text += std::string(" ") + StrategyName(static_cast<Strategy>(i)) + "=" +
                std::to_string(totals.strategies[i]);
    return text;
}

// Checks every line of input; false when some line was malformed.
bool SolveLines(std::istream& input, bool grade) {
    PuzzleChecker checker(3, 3);
    bool allRead = true;
    std::string line;
    for (long long number = 1; std::getline(input, line); ++number) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        std::string error;
        const auto clues = ParseOneLinePuzzle(line, error);
        if (!clues) {
            std::cerr << "sudoku solve: line " << number << ": " << error << "\n";
            allRead = false;
            continue;
        }
        const PuzzleCheckResult result = checker.Check(*clues, grade);
        std::string out = std::to_string(result.solutions);
        if (result.solutions == 1) out += " " + OneLineText(result.solution);
        if (result.grade) out += GradeText(*result.grade);
        std::cout << out << "\n";
    }
    return allRead;
}

}  // namespace

int RunSolveCommand(const CommandArgs& args) {
    bool grade = false;
    std::string path;
    for (const std::string& arg : args) {
        if (arg == "--help") {
            std::cout << kSolveUsage;
            return 0;
        }
        if (arg == "--grade") {
            grade = true;
        } else if (arg.starts_with("--") || !path.empty()) {
            std::cerr << "sudoku solve: unexpected argument " << arg << "\n" << kSolveUsage;
            return 2;
        } else {
            path = arg;
        }
    }
    if (path.empty() || path == "-") return SolveLines(std::cin, grade) ? 0 : 1;
    std::ifstream file(path);
    if (!file) {
        std::cerr << "sudoku solve: cannot read " << path << "\n";
        return 1;
    }
    return SolveLines(file, grade) ? 0 : 1;
}
