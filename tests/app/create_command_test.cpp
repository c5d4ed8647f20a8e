/*
 * Calls RunCreateCommand inside the test process and checks its exit status, its error text and
 * the files it leaves behind. RunCreate captures the console streams around the call, and the
 * fixture gives each test a folder path of its own. Make builds on both: it turns a set of
 * arguments into the text of the first puzzle written, so that two runs can be compared by
 * content. Status 0 stands for success, 1 for a run that found too little and 2 for settings
 * refused outright.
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

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status = 0;
    std::string err;
};

Outcome RunCreate(const CommandArgs& args) {
    std::ostringstream out, err;
    // The stream buffers belong to the whole process, so both are put back before returning.
    // Otherwise std::cout and std::cerr would keep pointing at local buffers that die with this
    // function.
    auto* oldOut = std::cout.rdbuf(out.rdbuf());
    auto* oldErr = std::cerr.rdbuf(err.rdbuf());
    const int status = RunCreateCommand(args);
    std::cout.rdbuf(oldOut);
    std::cerr.rdbuf(oldErr);
    return {status, err.str()};
}

// A fresh folder per test, removed afterwards.
class CreateCommand : public testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep test programs running side by side apart. The
        // folder is only named here, so the command has to make its own output folder.
        folder = fs::temp_directory_path() /
                 ("sudoku_create_" + std::to_string(::getpid()) + "_" +
                  testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string Make(const std::string& name, CommandArgs args) {
        const fs::path out = folder / name;
        args.insert(args.end(), {"--seed", "5", "--jobs", "2", "--out", out.string()});
        const Outcome outcome = RunCreate(args);
        EXPECT_EQ(outcome.status, 0) << outcome.err;
        // If the file is missing the text stays empty, which is why callers check for an empty
        // result before comparing puzzles.
        std::ifstream file(out / "puzzle_0000.txt");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    fs::path folder;
};

TEST_F(CreateCommand, RefusesSettingsThatCanNeverWorkWithStatusTwo) {
    struct Case {
        CommandArgs args;
        std::string message;
    };
    const Case cases[] = {
        {{"--box-rows", "1", "--box-cols", "2"},
         "boxes of 1 × 2 cannot be made: the creator's starting numbers can never be completed"},
        {{"--box-rows", "2", "--box-cols", "1"}, "boxes of 2 × 1 cannot be made"},
        {{"--box-rows", "3", "--box-cols", "3", "--required", "pointing", "--rejected", "pointing"},
         "pointing is both required and rejected"},
        {{"--box-rows", "3", "--box-cols", "3", "--required", "naked-pair,box-line", "--rejected",
          "random,box-line"},
         "box-line is both required and rejected"},
        {{"--box-rows", "3", "--box-cols", "3", "--search", "quick"},
         "--search needs literal or fast"},
        {{"--box-rows", "3", "--box-cols", "3", "--max-attempts", "0"},
         "--max-attempts needs a whole number from 1"},
    };
    for (const Case& c : cases) {
        CommandArgs args = c.args;
        // The output path must still be absent afterwards: a refusal comes before anything is
        // written.
        args.insert(args.end(), {"--out", (folder / "refused").string()});
        const Outcome outcome = RunCreate(args);
        EXPECT_EQ(outcome.status, 2) << c.message;
        EXPECT_THAT(outcome.err, testing::HasSubstr(c.message));
        EXPECT_FALSE(fs::exists(folder / "refused"));
    }
}

TEST_F(CreateCommand, MaxAttemptsEndsARunThatFindsNothingWithStatusOne) {
    // Five clues lie far below the 17 that a 9 × 9 sudoku needs for a single solution, so the 4
    // attempts are expected to run out.
    const Outcome outcome = RunCreate({"--box-rows", "3", "--box-cols", "3", "--clues", "5",
                                       "--force-clues", "--max-attempts", "4", "--count", "3",
                                       "--jobs", "2", "--seed", "11", "--out", folder.string()});
    EXPECT_EQ(outcome.status, 1);
    // The name stops one digit short so that it matches puzzle_0000, puzzle_0001 or puzzle_0002,
    // whichever is reported.
    EXPECT_THAT(outcome.err, testing::HasSubstr("sudoku create: no puzzle found in 4 attempts for "
                                                "puzzle_000"));
    EXPECT_THAT(outcome.err, testing::HasSubstr("0 of 3 puzzles written"));
}

TEST_F(CreateCommand, EachSearchModeKeepsItsSeedAndTheDefaultFollowsTheBoardSize) {
    const CommandArgs nine = {"--box-rows", "3", "--box-cols", "3"};
    const CommandArgs sixteen = {"--box-rows", "4", "--box-cols", "4", "--clues", "120"};
    auto with = [](CommandArgs args, const char* mode) {
        args.insert(args.end(), {"--search", mode});
        return args;
    };
    const std::string literal = Make("literal", with(nine, "literal"));
    const std::string fast = Make("fast", with(nine, "fast"));
    ASSERT_FALSE(literal.empty());
    ASSERT_FALSE(fast.empty());
    EXPECT_NE(literal, fast);
    EXPECT_EQ(Make("fast again", with(nine, "fast")), fast);
    // Without --search, the 9 × 9 board must give the literal puzzle and the 16 × 16 board below
    // the fast one, all from the same seed.
    EXPECT_EQ(Make("nine by nine", nine), literal);
    const std::string large = Make("sixteen fast", with(sixteen, "fast"));
    EXPECT_THAT(large, testing::StartsWith("5,4,4,"));
    EXPECT_EQ(Make("sixteen", sixteen), large);
}

}  // namespace
