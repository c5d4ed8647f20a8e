// sudoku solve: counts the solutions of one-line puzzles with the creator's uniqueness
// search and, when asked, grades them with every technique allowed, or rates them with the
// rater's ladder (checking every step it takes against the solution).

#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/commands.h"
#include "creator/one_line_puzzle.h"
#include "creator/puzzle_check.h"
#include "creator/rater.h"
#include "engine/input_file.h"

namespace {

using namespace Fenwold::Sudoku;

// The longest line read: a 25 x 25 puzzle takes 625 characters.
constexpr std::size_t kMaxLineLength = 65536;

constexpr const char* kSolveUsage =
    R"(usage: sudoku solve [--grade] [--rate] [--steps] [--box RxC] [--search MODE] [FILE]
Reads one-line puzzles, one per line, from FILE or standard input, and prints for each:
the number of solutions (0, 1, or 2 meaning two or more), the solution when there is
exactly one, and with --grade the grader's totals: steps, naked-single and each technique.
With --rate (puzzles with one solution) the rater's verdict: rating=W, the weight of the
hardest step (or "stuck" when its ladder cannot finish), technique=, that step's
technique, score=, hard-steps= and the count of each technique it used; --steps adds the
solving path after the line, one step a line. Every step is checked against the
solution; a step that contradicts it is reported and makes the status 1.

A line holds the cells row by row, one character each: "." or "0" for an empty cell,
1 to 9 for the numbers 1 to 9, then A to Z for 10 and up (a in lower case reads the
same), so 16 × 16 uses 1-9 and A-G, 25 × 25 1-9 and A-P. The line's length gives the
board: 16, 81, 256 or 625 characters are 4 × 4, 9 × 9, 16 × 16 or 25 × 25 with square
boxes. Other boards (6 × 6, 8 × 8, 12 × 12, ...) need --box RxC, R rows and C columns
per box (2x3, 2x4, 3x4, ...); every line must then have that board's length.
  --search MODE   literal or fast (default: literal up to 9 × 9, fast above); both
                  count exactly, and grade alike
)";

// Every technique is written, zero counts too, so each graded line has the same fields; RateText
// leaves the unused ones out. The leading space lets the text be appended straight to the result
// line.
std::string GradeText(const GradeTotals& totals) {
    std::string text = " steps=" + std::to_string(totals.steps) +
                       " naked-single=" + std::to_string(totals.nakedSingles);
    for (int i = 0; i < kStrategyCount; ++i)
        text += std::string(" ") + StrategyName(static_cast<Strategy>(i)) + "=" +
                std::to_string(totals.strategies[i]);
    return text;
}

// Cuts the six decimals std::to_string gives instead of rounding them, so Fixed(7.25, 1) is "7.2".
// Asking for more than six decimals adds no digits.
std::string Fixed(double value, int decimals) {
    std::string text = std::to_string(value);
    return text.substr(0, text.find('.') + 1 + static_cast<std::size_t>(decimals));
}

std::string RateText(const Rating& rating) {
    // An unfinished rating says "stuck" in place of the weight, but technique, score and counts
    // are still written.
    std::string text = std::string(" rating=") +
                       (rating.solved ? Fixed(rating.hardest, 1) : "stuck") +
                       " technique=" + TechniqueKey(rating.hardestTechnique) +
                       " score=" + Fixed(rating.score + 1e-9, 2) +
                       " hard-steps=" + std::to_string(rating.hardSteps);
    for (int i = 0; i < kTechniqueCount; ++i)
        if (rating.counts[static_cast<std::size_t>(i)] > 0)
            text += std::string(" ") + TechniqueKey(static_cast<Technique>(i)) + "=" +
                    std::to_string(rating.counts[static_cast<std::size_t>(i)]);
    return text;
}

// The first step that places a digit other than the solution's or removes the solution's
// digit, or nothing.
std::optional<RaterStep> WrongStep(const Rating& rating, const std::vector<int>& solution) {
    // Steps are searched in solving order, so the one returned is the earliest mistake. Where the
    // solution has 5, placing 3 or removing 5 is wrong, while removing 3 is fine. Cells index the
    // solution row by row, as CellNumbers lays it out.
    for (const RaterStep& step : rating.steps) {
        for (const CellDigit& p : step.placements)
            if (solution[static_cast<std::size_t>(p.cell)] != p.digit) return step;
        for (const CellDigit& e : step.eliminations)
            if (solution[static_cast<std::size_t>(e.cell)] == e.digit) return step;
    }
    return std::nullopt;
}

// Flattens the grid row by row and adds one to each entry, so a stored 0 becomes the digit 1 and
// -1 becomes 0. Clues and solution both pass through here, which keeps the rater's digits and the
// solution's comparable.
std::vector<int> CellNumbers(const Grid& grid) {
    std::vector<int> numbers;
    for (const auto& row : grid)
        for (int n : row) numbers.push_back(n + 1);
    return numbers;
}

// The shape of one box. The product of the two is the board's side: 2 by 3 gives a 6 × 6 board, 36
// characters on a line.
struct Box {
    int rows = 0;
    int cols = 0;
};

// "RxC" with whole numbers whose product a line can name.
std::optional<Box> ParseBox(const std::string& text) {
    const auto x = text.find('x');
    // Both halves must hold something, because std::stoi throws on an empty string.
    if (x == std::string::npos || x == 0 || x + 1 == text.size()) return std::nullopt;
    const std::string rows = text.substr(0, x);
    const std::string cols = text.substr(x + 1);
    // Two digits at most keep std::stoi and the product below well inside int. A bad half becomes
    // 0, which the range test then refuses just like a typed 0; "2x3x4" fails this way, since its
    // second half is "3x4".
    auto whole = [](const std::string& digits) {
        if (digits.size() > 2 || digits.find_first_not_of("0123456789") != std::string::npos)
            return 0;
        return std::stoi(digits);
    };
    const Box box{whole(rows), whole(cols)};
    if (box.rows < 1 || box.cols < 1 || box.rows * box.cols > kOneLineMaxSize) return std::nullopt;
    return box;
}

// The box shape a line of this length has without --box, or the reason there is none.
Fenwold::Outcome<Box> ShapeOfLength(std::size_t length) {
    // A square box of side s makes a board s² wide with s⁴ cells: side 3 gives 9 and 81, side 5
    // gives 25 and 625.
    for (int side = 2; side <= 5; ++side)
        if (length == static_cast<std::size_t>(side * side * side * side)) return Box{side, side};
    // These lengths fit a box shape and its turned twin, so neither is picked: 36 characters could
    // mean 2x3 or 3x2, and the message offers both.
    for (const Box& box : {Box{2, 3}, Box{2, 4}, Box{3, 4}}) {
        const int size = box.rows * box.cols;
        if (length != static_cast<std::size_t>(size * size)) continue;
        return Fenwold::Failure{"a " + std::to_string(size) + " × " + std::to_string(size) +
                                " board needs --box " + std::to_string(box.rows) + "x" +
                                std::to_string(box.cols) + " or " + std::to_string(box.cols) + "x" +
                                std::to_string(box.rows)};
    }
    return Fenwold::Failure{
        "expected 16, 81, 256 or 625 cells (or 36, 64, 144 with --box), found " +
        std::to_string(length) + " characters"};
}

// What the arguments asked for. Without box each line's length decides the shape; without search
// the board's size decides the mode. Setting steps is enough to have a puzzle rated, even when
// rate is not set.
struct SolveOptions {
    bool grade = false;
    bool rate = false;
    bool steps = false;
    std::optional<Box> box;
    std::optional<SearchMode> search;
};

// Checks every line of input; false when some line was malformed or a rater step was wrong.
bool SolveLines(std::istream& input, const SolveOptions& options) {
    // One checker for each box shape, made when the shape first appears and reused after that, so
    // boards of different sizes can be mixed in one input. The search mode need not be in the key,
    // as it depends only on the options and the shape.
    std::map<std::pair<int, int>, std::unique_ptr<PuzzleChecker>> checkers;  // by box shape
    bool allRead = true;
    std::string line;
    bool tooLong = false;
    for (long long number = 1; Fenwold::ReadBoundedLine(input, line, kMaxLineLength, tooLong);
         ++number) {
        if (tooLong) {
            // Nothing after it can be told apart from the rest of that line.
            std::cerr << "sudoku solve: line " << number << ": longer than " << kMaxLineLength
                      << " characters\n";
            return false;
        }
        // Blank lines print nothing but still advance the count, so the numbers in messages match
        // the lines of the input.
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        const Fenwold::Outcome<Box> box = options.box ? Fenwold::Outcome<Box>(*options.box)
                                                      : ShapeOfLength(TrimOneLine(line).size());
        // A missing shape is passed on as a failure of the clues, so one test below reports both
        // kinds of trouble. Past that test box holds a value and may be dereferenced.
        const Fenwold::Outcome<Grid> clues =
            box ? ParseOneLinePuzzle(line, box->rows, box->cols)
                : Fenwold::Outcome<Grid>(Fenwold::Failure{box.Reason()});
        if (!clues) {
            std::cerr << "sudoku solve: line " << number << ": " << clues.Reason() << "\n";
            // One bad line does not stop the run: the lines after it are still checked, and only
            // the final status remembers it.
            allRead = false;
            continue;
        }
        // Looking up a new shape inserts an empty pointer, and the reference lets the next
        // statement fill that same entry.
        auto& checker = checkers[{box->rows, box->cols}];
        if (!checker)
            checker = std::make_unique<PuzzleChecker>(
                box->rows, box->cols, 1,
                options.search.value_or(DefaultSearchMode(box->rows * box->cols)));
        const PuzzleCheckResult result = checker->Check(*clues, options.grade);
        std::string out = std::to_string(result.solutions);
        if (result.solutions == 1) out += " " + OneLineText(result.solution);
        if (result.grade) out += GradeText(*result.grade);
        // The rating needs exactly one solution, since that is what its steps are compared with.
        if ((options.rate || options.steps) && result.solutions == 1) {
            const Rating rating = RatePuzzle(RaterBoard{box->rows, box->cols, CellNumbers(*clues)});
            out += RateText(rating);
            // Without --steps an empty list is walked, so the verdict stands alone on its line.
            for (const RaterStep& step : options.steps ? rating.steps : std::vector<RaterStep>{})
                out += "\n" + RaterStepText(step, box->rows * box->cols);
            // This check runs whether or not the steps are printed. A contradiction goes to
            // standard error and changes the status, but the puzzle's result line is still written
            // below.
            if (auto wrong = WrongStep(rating, CellNumbers(result.solution))) {
                std::cerr << "sudoku solve: line " << number
                          << ": the rater's step contradicts the solution: "
                          << RaterStepText(*wrong, box->rows * box->cols) << "\n";
                allRead = false;
            }
        }
        std::cout << out << "\n";
    }
    return allRead;
}

}  // namespace

// Returns 0 when every line was read and no rater step was wrong, 1 when the input could not be
// opened or a line failed, and 2 for bad arguments. All arguments are parsed before any input is
// read, and --help ends the run as soon as it is reached.
int RunSolveCommand(const CommandArgs& args) {
    SolveOptions options;
    std::string path;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help") {
            std::cout << kSolveUsage;
            return 0;
        }
        if (arg == "--grade") {
            options.grade = true;
        } else if (arg == "--rate") {
            options.rate = true;
        } else if (arg == "--steps") {
            options.steps = true;
        } else if (arg == "--box" || arg == "--search") {
            if (i + 1 >= args.size()) {
                std::cerr << "sudoku solve: missing value after " << arg << "\n" << kSolveUsage;
                return 2;
            }
            // The next argument is taken whatever it looks like, so "--box --grade" is refused as
            // a bad box shape. A repeated option keeps its last value.
            const std::string& value = args[++i];
            if (arg == "--box") {
                options.box = ParseBox(value);
                if (!options.box) {
                    std::cerr << "sudoku solve: --box needs RxC, rows and columns per box, at most "
                              << kOneLineMaxSize << " numbers\n";
                    return 2;
                }
            } else {
                options.search = ParseSearchMode(value);
                if (!options.search) {
                    std::cerr << "sudoku solve: --search needs literal or fast\n";
                    return 2;
                }
            }
        } else if (arg.starts_with("--") || !path.empty()) {
            std::cerr << "sudoku solve: unexpected argument " << arg << "\n" << kSolveUsage;
            return 2;
        } else {
            // A lone "-" lands here too, as it does not start with two dashes, and means standard
            // input below.
            path = arg;
        }
    }
    if (path.empty() || path == "-") return SolveLines(std::cin, options) ? 0 : 1;
    Fenwold::Outcome<std::ifstream> file = Fenwold::OpenInputFile(path);
    if (!file) {
        std::cerr << "sudoku solve: cannot read " << path << ": " << file.Reason() << "\n";
        return 1;
    }
    return SolveLines(*file, options) ? 0 : 1;
}
