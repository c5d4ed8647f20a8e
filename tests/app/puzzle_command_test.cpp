/*
 * Runs the puzzle command inside the test process and checks its exit status and both output
 * streams. RunCommand captures what a call prints and hands it back as an Outcome, which each test
 * compares with fixed text or with a PuzzleData built directly. The statuses told apart are 0 for
 * a result, 1 for a puzzle file that fails to load and 2 for wrong arguments.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "app/commands.h"
#include "game/puzzle_data.h"
#include "save/json_writer.h"
#include "save/save_node.h"

namespace {

const std::string kFixture = std::string(SUDOKU_SOURCE_DIR) + "/tests/game/data/four_by_four.txt";

struct Outcome {
    int status = 0;
    std::string out;
    std::string err;
};

Outcome RunCommand(const CommandArgs& args) {
    std::ostringstream out, err;
    auto* oldOut = std::cout.rdbuf(out.rdbuf());
    auto* oldErr = std::cerr.rdbuf(err.rdbuf());
    const int status = RunPuzzleCommand(args);
    // Both buffers go back before out and err are destroyed, or the global streams would keep
    // pointers to dead objects.
    std::cout.rdbuf(oldOut);
    std::cerr.rdbuf(oldErr);
    return {status, out.str(), err.str()};
}

TEST(PuzzleCommand, ShowsTheBoardAndTheSolutionInBoardNumbers) {
    struct Case {
        CommandArgs args;
        const char* text;
    };
    // A shift moves each number up and wraps past 4: with shift 1, 1 becomes 2 and 4 becomes 1.
    // Shift 4 is a full turn, so it shows the same board as no shift; that case also puts the
    // option before the file.
    const Case cases[] = {
        {{"show", kFixture}, "1 . . 4\n. 4 . .\n. . 4 .\n4 . . 1\n"},
        {{"show", kFixture, "--shift", "1"}, "2 . . 1\n. 1 . .\n. . 1 .\n1 . . 2\n"},
        {{"show", "--shift", "4", kFixture}, "1 . . 4\n. 4 . .\n. . 4 .\n4 . . 1\n"},
        {{"solution", kFixture}, "1 2 3 4\n3 4 1 2\n2 1 4 3\n4 3 2 1\n"},
        {{"solution", kFixture, "--shift", "1"}, "2 3 4 1\n4 1 2 3\n3 2 1 4\n1 4 3 2\n"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = RunCommand(c.args);
        EXPECT_EQ(outcome.status, 0) << outcome.err;
        EXPECT_EQ(outcome.out, c.text) << c.args[0];
        EXPECT_EQ(outcome.err, "");
    }
}

TEST(PuzzleCommand, RecordIsTheStoredTextOfAFreshGame) {
    const Outcome outcome = RunCommand({"record", kFixture, "--shift", "2", "--group", "medium"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    std::ifstream in(kFixture);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const Fenwold::Sudoku::PuzzleData fresh(text, 2, "medium");
    EXPECT_EQ(outcome.out, Fenwold::ConvertToJsonString(fresh.Save()) + "\n");

    // The command ends the record with a line break, which is cut off before parsing.
    const auto parsed = Fenwold::ParseSaveText(outcome.out.substr(0, outcome.out.size() - 1));
    ASSERT_TRUE(parsed);
    EXPECT_EQ((*parsed)["groupId"].AsString(), "medium");
    EXPECT_EQ((*parsed)["shiftAmount"].AsInt(), 2);
    // Loading the record and saving it again must lose nothing.
    EXPECT_EQ(Fenwold::Sudoku::PuzzleData(*parsed).Save(), fresh.Save());
}

TEST(PuzzleCommand, AFileThatFailsToLoadExitsWithOne) {
    // The process id keeps test processes running at once from sharing the file.
    const auto bad = std::filesystem::temp_directory_path() /
                     ("sudoku_bad_puzzle_" + std::to_string(::getpid()) + ".txt");
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // command reads it. The fourth cell holds 9, hence cell (0, 3) in the message.
    std::ofstream(bad) << "17,2,2,t0,1,2,t9,2,t3,0,1,1,0,t3,2,t3,2,1,t0";
    const Outcome broken = RunCommand({"show", bad.string()});
    std::filesystem::remove(bad);
    EXPECT_EQ(broken.status, 1);
    EXPECT_EQ(broken.out, "");
    EXPECT_THAT(broken.err, testing::HasSubstr("cell (0, 3): stored number 9 is outside 0 to 3"));

    // The file was removed above, so the same path now tests a missing one.
    const Outcome missing = RunCommand({"solution", bad.string()});
    EXPECT_EQ(missing.status, 1);
    EXPECT_THAT(missing.err, testing::HasSubstr("cannot open the puzzle file"));
}

TEST(PuzzleCommand, WrongUsageExitsWithTwo) {
    // "1x" starts with a digit but is refused: the whole value must be a number. The group option
    // is known to record, yet solution rejects it.
    const CommandArgs cases[] = {
        {},
        {"draw", kFixture},
        {"show"},
        {"show", kFixture, "--shift"},
        {"show", kFixture, "--shift", "one"},
        {"show", kFixture, "--shift", "1x"},
        {"solution", kFixture, "--group", "easy"},
        {"record", kFixture, "--group"},
        {"show", kFixture, "--colour"},
        {"show", kFixture, kFixture},
    };
    for (const CommandArgs& args : cases) {
        const Outcome outcome = RunCommand(args);
        EXPECT_EQ(outcome.status, 2) << testing::PrintToString(args);
        EXPECT_EQ(outcome.out, "");
        EXPECT_THAT(outcome.err, testing::HasSubstr("usage: sudoku puzzle"));
    }
}

}  // namespace
