/*
 * Tests the solve command end to end by calling RunSolveCommand in-process and comparing its exit
 * status and both output streams with what is expected. Puzzles mostly come from MakePuzzle, which
 * also hands back the known solution, and go through RunSolve, which writes them to a temporary
 * file and captures what the command prints. The usage test calls the command directly, since bad
 * options need no puzzle file. Statuses asserted are 0 for success, 1 when some lines were
 * rejected and 2 for wrong usage.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/commands.h"
#include "creator/one_line_puzzle.h"
#include "creator/sudoku_creator_worker.h"

namespace {

namespace fs = std::filesystem;
using namespace Fenwold::Sudoku;

struct Outcome {
    int status = 0;
    std::string out;
    std::string err;
};

// Runs sudoku solve on a file holding lines.
Outcome RunSolve(const std::vector<std::string>& lines, CommandArgs args = {}) {
    // The process id keeps test processes running at the same time off each other's file; calls
    // within one process reuse the name one after another.
    const fs::path file =
        fs::temp_directory_path() / ("sudoku_solve_" + std::to_string(::getpid()) + ".txt");
    {
        std::ofstream out(file);
        for (const std::string& line : lines) out << line << "\n";
    }
    args.push_back(file.string());
    std::ostringstream out, err;
    auto* oldOut = std::cout.rdbuf(out.rdbuf());
    auto* oldErr = std::cerr.rdbuf(err.rdbuf());
    const int status = RunSolveCommand(args);
    // The old buffers must go back before the local string streams are destroyed, or std::cout and
    // std::cerr would point at dead buffers.
    std::cout.rdbuf(oldOut);
    std::cerr.rdbuf(oldErr);
    fs::remove(file);
    return {status, out.str(), err.str()};
}

struct Made {
    std::string puzzle;
    std::string solution;
};

// Runs the generator with a fixed seed and returns both boards as one-line text, with '.' for an
// empty cell. The boards can be read only after Run.
Made MakePuzzle(int boxRows, int boxCols, int clues) {
    SudokuCreatorWorker creator;
    creator.BoxRows = boxRows;
    creator.BoxCols = boxCols;
    creator.DesiredNumClues = clues;
    creator.Search = SearchMode::Fast;
    creator.Seed = 3;
    creator.Run();
    return {OneLineText(creator.workingBoard.unSolvedState),
            OneLineText(creator.workingBoard.solvedState)};
}

TEST(SolveCommand, SolvesEveryBoardSizeTheGamePlays) {
    struct Case {
        int boxRows;
        int boxCols;
        int clues;
        CommandArgs args;
    };
    // Sizes of 36, 64 and 144 cells pass --box because the length alone does not settle the box
    // shape: 36 cells fit both 2x3 and 3x2.
    const Case cases[] = {
        {2, 2, 0, {}},
        {2, 3, 0, {"--box", "2x3"}},
        {3, 2, 0, {"--box", "3x2"}},
        {2, 4, 0, {"--box", "2x4"}},
        {3, 3, 0, {}},
        {3, 4, 0, {"--box", "3x4"}},
        {4, 4, 120, {}},
        {5, 5, 375, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.boxRows) + "x" + std::to_string(c.boxCols));
        const Made made = MakePuzzle(c.boxRows, c.boxCols, c.clues);
        std::string zeros = made.puzzle;  // "0" reads as an empty cell too
        for (char& ch : zeros)
            if (ch == '.') ch = '0';
        const Outcome outcome = RunSolve({made.puzzle, zeros}, c.args);
        EXPECT_EQ(outcome.status, 0) << outcome.err;
        // Both spellings of the puzzle must give the same line: the solution count 1, then the
        // solved board.
        EXPECT_EQ(outcome.out, "1 " + made.solution + "\n1 " + made.solution + "\n");
    }
}

TEST(SolveCommand, ReadsLettersInEitherCaseAndGrades) {
    const Made made = MakePuzzle(4, 4, 120);
    // Without a letter among the clues, lowering the case would change nothing and the test would
    // prove nothing.
    ASSERT_NE(made.puzzle.find_first_of("ABCDEFG"), std::string::npos);
    std::string lower = made.puzzle;
    for (char& ch : lower)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    const Outcome outcome = RunSolve({lower}, {"--grade"});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_THAT(outcome.out, testing::StartsWith("1 " + made.solution + " steps="));
    EXPECT_THAT(outcome.out, testing::HasSubstr(" naked-single="));
    EXPECT_THAT(outcome.out, testing::HasSubstr(" random="));
}

TEST(SolveCommand, RatesAndWritesTheSolvingPathStepByStep) {
    // The position of a pointing step: 9 in box 3 lies in column 9 only.
    const std::string pointing =
        "78.25431....891.7.4..76328..7.132......975.3..3.64872..47319.52...526.47.524871.3";
    const Outcome rated = RunSolve({pointing}, {"--rate"});
    EXPECT_EQ(rated.status, 0) << rated.err;
    // The pattern must match the whole output, and a technique count cannot start with 0, so
    // unused techniques may not be listed.
    EXPECT_THAT(rated.out,
                testing::MatchesRegex("1 [1-9]{81} rating=[0-9.]+ technique=[a-z-]+ score=[0-9.]+ "
                                      "hard-steps=[0-9]+( [a-z-]+=[1-9][0-9]*)+\n"));
    EXPECT_THAT(rated.out, testing::HasSubstr(" pointing="));

    const Outcome steps = RunSolve({pointing}, {"--steps"});
    EXPECT_EQ(steps.status, 0) << steps.err;
    std::istringstream lines(steps.out);
    std::string line;
    std::getline(lines, line);
    EXPECT_THAT(line, testing::HasSubstr(" score="));
    std::getline(lines, line);
    EXPECT_EQ(line, "pointing: 9 in box 3 => r4c9, r6c9 <> 9");
    // Every open cell gets its digit once on the way, by a step of its own.
    int placements = 0;
    while (std::getline(lines, line)) {
        ASSERT_THAT(line, testing::HasSubstr(" => "));
        // Searching from the arrow onwards looks at the conclusion only: " = " marks a placed
        // digit, while eliminations use "<>". The assertion above matters here, as substr would
        // throw if the arrow were missing.
        if (line.substr(line.find(" => ")).find(" = ") != std::string::npos) ++placements;
    }
    EXPECT_EQ(placements, std::count(pointing.begin(), pointing.end(), '.'));
}

TEST(SolveCommand, RatesOtherBoardSizesAndSkipsPuzzlesWithoutOneSolution) {
    const Made six = MakePuzzle(2, 3, 0);
    // The second board is entirely empty, so it has many solutions; it prints a bare 2 and still
    // leaves the status at 0.
    const Outcome outcome =
        RunSolve({six.puzzle, std::string(36, '.')}, {"--rate", "--box", "2x3"});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_THAT(outcome.out, testing::StartsWith("1 " + six.solution + " rating="));
    EXPECT_THAT(outcome.out, testing::EndsWith("\n2\n"));  // two or more: nothing to rate
}

TEST(SolveCommand, ReportsBadLinesByNumberAndGoesOn) {
    const Made nine = MakePuzzle(3, 3, 0);
    const Made six = MakePuzzle(2, 3, 0);
    const Outcome outcome =
        RunSolve({nine.puzzle, nine.puzzle.substr(1), "", six.puzzle, nine.puzzle + "1",
                  nine.puzzle.substr(0, 80) + "G", "7" + std::string(255, '.')});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.out, "1 " + nine.solution + "\n2\n");  // the empty 16 × 16 board
    EXPECT_THAT(outcome.err,
                testing::HasSubstr("line 2: expected 16, 81, 256 or 625 cells (or 36, 64, 144 "
                                   "with --box), found 80 characters"));
    EXPECT_THAT(outcome.err, testing::HasSubstr("line 4: a 6 × 6 board needs --box 2x3 or 3x2"));
    EXPECT_THAT(outcome.err, testing::HasSubstr("line 5: expected 16, 81"));
    EXPECT_THAT(outcome.err, testing::HasSubstr("line 6: unexpected character at position 81"));

    // With --box given, the size is fixed for the whole file, so the 81-cell puzzle accepted above
    // is now rejected.
    const Outcome boxed = RunSolve({six.puzzle, nine.puzzle}, {"--box", "2x3"});
    EXPECT_EQ(boxed.status, 1);
    EXPECT_EQ(boxed.out, "1 " + six.solution + "\n");
    EXPECT_THAT(boxed.err, testing::HasSubstr("line 2: expected 36 cells, found 81 characters"));
}

TEST(SolveCommand, WrongUsageExitsWithTwo) {
    const CommandArgs cases[] = {
        {"--box"},         {"--box", "6"},       {"--box", "0x3"}, {"--box", "6x6"},
        {"--box", "2x3x"}, {"--search", "slow"}, {"--colour"},
    };
    for (const CommandArgs& args : cases) {
        std::ostringstream out, err;
        auto* oldOut = std::cout.rdbuf(out.rdbuf());
        auto* oldErr = std::cerr.rdbuf(err.rdbuf());
        const int status = RunSolveCommand(args);
        std::cout.rdbuf(oldOut);
        std::cerr.rdbuf(oldErr);
        // args[0] names the failing case, so each entry in the table needs at least one argument.
        EXPECT_EQ(status, 2) << args[0];
        EXPECT_THAT(err.str(), testing::StartsWith("sudoku solve: "));
    }
}

}  // namespace
