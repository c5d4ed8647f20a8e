/*
 * Checks how a puzzle group hands out its files, remembers which were played and saves that
 * memory, and how a puzzle folder is listed. Most groups are built in memory from the 4 × 4
 * fixture with the file index written into the seed field, so the seed of a returned puzzle names
 * its file. The tests on draw order and frequency set the seed of the shared generator first,
 * because its state carries over from one draw to the next. The folder tests write real files,
 * since a listed file is not read until its puzzle is handed out.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <compare>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/random.h"
#include "game/puzzle_group_data.h"
#include "puzzle_fixtures.h"
#include "save/json_writer.h"
#include "save/save_text_error.h"

namespace Fenwold::Sudoku {
namespace {

namespace fs = std::filesystem;

// The 4 × 4 fixture with its seed field set to a mark, so a handed-out puzzle tells its file.
std::string MarkedFile(int mark) {
    // Everything from the first comma on is kept, so mark 5 gives "5,2,2,t0,..." with the same 19
    // fields.
    std::string text = Testing::kFourByFour;
    return std::to_string(mark) + text.substr(text.find(','));
}

// File i carries mark i, so the seed of a drawn puzzle equals its index in puzzleFiles.
PuzzleGroupData GroupOf(int files) {
    PuzzleGroupData group;
    group.groupId = "hard";
    group.displayName = "Hard";
    for (int i = 0; i < files; ++i)
        group.puzzleFiles.push_back(PuzzleFile::FromText("p" + std::to_string(i), MarkedFile(i)));
    return group;
}

// One handed-out puzzle as file index and offset. The defaulted comparison also supplies ==,
// needed to compare vectors of draws, and the order that a map key needs.
struct Draw {
    int index = 0;
    int shift = 0;
    auto operator<=>(const Draw&) const = default;
};

Draw Next(PuzzleGroupData& group) {
    const Outcome<PuzzleData> result = group.GetPuzzle();
    EXPECT_TRUE(result) << result.Reason();
    // The ASSERT macros cannot be used in a function that returns a value, so a failed draw comes
    // back as -1, -1, which matches no file made by GroupOf.
    if (!result) return {-1, -1};
    EXPECT_EQ(result->groupId, group.groupId);
    return {result->seed, result->shiftAmount};
}

// Text that does not parse gives a default node without failing the test, so a slip in a record
// shows up in later expectations.
SaveNode Parse(const std::string& text) {
    const Outcome<SaveNode> node = ParseSaveText(text);
    return node ? *node : SaveNode();
}

TEST(PuzzleGroup, OneFileComesBackWithTheOffsetRaisedEachPass) {
    PuzzleGroupData group = GroupOf(1);
    for (int pass = 0; pass < 5; ++pass) {
        const Outcome<PuzzleData> result = group.GetPuzzle();
        ASSERT_TRUE(result) << result.Reason();
        EXPECT_EQ(result->shiftAmount, pass);
        // Cell (0, 0) stores 0: passes 0 to 3 show 1 to 4, and pass 4 wraps round to 1.
        EXPECT_EQ(result->GetNumber(0, 0), pass % 4 + 1);
        EXPECT_EQ(group.shiftAmount, pass);
        EXPECT_EQ(group.playedPuzzles, std::vector<int>{0});
    }
}

// Replays the draws on the shared generator: attempt i draws from i to n − 1, a played draw
// moves on, and n played draws start a new pass.
TEST(PuzzleGroup, DrawsFollowTheRisingLowerBound) {
    constexpr int kFiles = 5;
    constexpr int kCalls = 14;
    for (std::uint32_t seed : {1u, 7u, 99u, 2024u, 31337u}) {
        Random::SetSeed(seed);
        std::vector<Draw> expected;
        std::vector<int> played;
        int shift = 0;
        // The replay must draw exactly as often as the group does, rejected draws included, or the
        // two sequences part after the first repeat.
        while (expected.size() < kCalls) {
            bool found = false;
            for (int attempt = 0; attempt < kFiles && !found; ++attempt) {
                const int index = Random::Range(attempt, kFiles);
                if (std::find(played.begin(), played.end(), index) != played.end()) continue;
                played.push_back(index);
                expected.push_back({index, shift});
                found = true;
            }
            // A pass that finds nothing hands out nothing. The outer loop tries again, and the
            // next entry carries the raised shift.
            if (!found) {
                ++shift;
                played.clear();
            }
        }

        Random::SetSeed(seed);
        PuzzleGroupData group = GroupOf(kFiles);
        std::vector<Draw> actual;
        for (int call = 0; call < kCalls; ++call) actual.push_back(Next(group));
        EXPECT_EQ(actual, expected) << "seed " << seed;
        EXPECT_GE(group.shiftAmount, 1) << "14 calls over 5 files span more than one pass";
    }
}

// Counts what one call returns from a given played set, over many calls with a fixed seed:
// count(index, shift). The tolerances are five standard deviations, so the figures do not hang
// on the generator.
std::function<int(int, int)> Tally(const std::vector<int>& played, int trials) {
    std::map<Draw, int> tally;
    Random::SetSeed(4242);
    PuzzleGroupData group = GroupOf(3);
    for (int t = 0; t < trials; ++t) {
        // Both fields are put back before each trial, so every call starts from the same state
        // while the generator runs on.
        group.playedPuzzles = played;
        group.shiftAmount = 0;
        ++tally[Next(group)];
    }
    // The map is copied into the returned function because the local one ends with this call. A
    // draw that did not come up counts as 0.
    return [tally](int index, int shift) {
        auto it = tally.find(Draw{index, shift});
        return it == tally.end() ? 0 : it->second;
    };
}

TEST(PuzzleGroup, WithTwoOfThreePlayedTheLastOneNeedsTheFirstDraw) {
    // Index 0 can come from the first draw alone, since later draws start at 1 and 2 and hit
    // played files. The other 2000 or so calls split three ways, about 667 each.
    const auto count = Tally({1, 2}, 3000);
    EXPECT_NEAR(count(0, 0), 1000, 130);  // one chance in three
    // Otherwise a new pass, uniform over all three.
    for (int index = 0; index < 3; ++index) EXPECT_NEAR(count(index, 1), 667, 115) << index;
    // A played file returned at shift 0, or a failed draw, would leave this sum short.
    EXPECT_EQ(count(0, 0) + count(0, 1) + count(1, 1) + count(2, 1), 3000);
}

TEST(PuzzleGroup, WithTheLastPlayedANewPassCanBeginBeforeTheOthersAreHandedOut) {
    const auto count = Tally({2}, 6000);
    EXPECT_NEAR(count(0, 0), 2000, 185);  // 1/3
    // Index 1 is drawn first, or second after a 2: 6000 × (1/3 + 1/6) = 3000.
    EXPECT_NEAR(count(1, 0), 3000, 195);  // 1/3 + 1/3 × 1/2
    const int newPass = count(0, 1) + count(1, 1) + count(2, 1);
    EXPECT_NEAR(newPass, 1000, 145);  // 2, then 2, then 2: 1/3 × 1/2 × 1
    EXPECT_EQ(count(0, 0) + count(1, 0) + newPass, 6000);
}

TEST(PuzzleGroup, PlayedIndicesBeyondTheListAreDroppedAndDoNoHarm) {
    PuzzleGroupData group = GroupOf(1);
    group.Load(Parse(R"({"played":[7,-1],"shift_amount":2})"));
    EXPECT_TRUE(group.playedPuzzles.empty());
    EXPECT_EQ(Next(group), (Draw{0, 2}));
    EXPECT_EQ(group.playedPuzzles, (std::vector<int>{0}));

    // A long list of repeats and strays keeps each index of the list once, in first order.
    PuzzleGroupData three = GroupOf(3);
    std::string played = "2";
    // The values cycle through -1, 0, 1, 2, 3, so after the leading 2 just 0 and 1 are both new
    // and in range.
    for (int i = 0; i < 400000; ++i) played += "," + std::to_string(i % 5 - 1);
    three.Load(Parse(R"({"played":[)" + played + "]}"));
    EXPECT_EQ(three.playedPuzzles, (std::vector<int>{2, 0, 1}));
}

TEST(PuzzleGroup, AFileThatFailsToLoadStaysPlayed) {
    PuzzleGroupData group = GroupOf(1);
    group.puzzleFiles.push_back(PuzzleFile::FromText("broken.txt", "17,2,2,t0"));
    // With index 0 played, the call must end on the broken file: it draws 1 at once, or 0 and then
    // 1 from the narrowed range.
    group.playedPuzzles = {0};
    const Outcome<PuzzleData> failed = group.GetPuzzle();
    EXPECT_FALSE(failed);
    EXPECT_EQ(failed.Reason(), "broken.txt: a 4x4 board needs 19 fields but the puzzle text has 4");
    EXPECT_EQ(group.playedPuzzles, (std::vector<int>{0, 1}));
    // Both indices are played, so the next draw starts a new pass whichever file it picks.
    (void)group.GetPuzzle();
    EXPECT_EQ(group.shiftAmount, 1);
    EXPECT_EQ(group.playedPuzzles.size(), 1u);

    // With no files the call fails without counting a pass, so the offset stays where it was.
    PuzzleGroupData empty = GroupOf(0);
    EXPECT_FALSE(empty.GetPuzzle());
    EXPECT_EQ(empty.shiftAmount, 0);
}

TEST(PuzzleGroup, SaveThenLoadRestoresPlayedOffsetAndStatistics) {
    PuzzleGroupData group = GroupOf(4);
    group.playedPuzzles = {3, 0};
    group.shiftAmount = 1;
    group.PuzzlesCompleted = 5;
    // 201.5 and 612.25 have exact binary forms, so the text and the float comparisons need no
    // tolerance.
    group.MinTime = 201.5f;
    group.TotalTime = 612.25f;
    const std::string text = ConvertToJsonString(group.Save());
    EXPECT_EQ(
        text,
        R"({"played":[3,0],"shift_amount":1,"puzzles_completed":5,"min_time":201.5,"total_time":612.25})");

    PuzzleGroupData restored = GroupOf(4);
    restored.Load();
    restored.Load(Parse(text));
    EXPECT_EQ(restored.playedPuzzles, (std::vector<int>{3, 0}));
    EXPECT_EQ(restored.shiftAmount, 1);
    EXPECT_EQ(restored.PuzzlesCompleted, 5);
    EXPECT_EQ(restored.MinTime, 201.5f);
    EXPECT_EQ(restored.TotalTime, 612.25f);

    // A null node clears the played list but keeps the offset and statistics. A record that is
    // present overwrites them, if need be with zeros, as the sparse one further down shows.
    for (const char* none : {"", "null"}) {
        restored.playedPuzzles = {1};
        restored.Load(Parse(none));
        EXPECT_TRUE(restored.playedPuzzles.empty()) << none;
        EXPECT_EQ(restored.shiftAmount, 1) << none;
        EXPECT_EQ(restored.PuzzlesCompleted, 5) << none;
        EXPECT_EQ(restored.MinTime, 201.5f) << none;
        EXPECT_EQ(restored.TotalTime, 612.25f) << none;
    }
    restored.Load(Parse(R"({"data":{}})")["data"]["missing"]);
    EXPECT_EQ(restored.shiftAmount, 1);

    // Present but sparse: missing keys read as 0, a repeated index counts once.
    restored.Load(Parse(R"({"played":[2,2,1]})"));
    EXPECT_EQ(restored.playedPuzzles, (std::vector<int>{2, 1}));
    EXPECT_EQ(restored.shiftAmount, 0);
    EXPECT_EQ(restored.PuzzlesCompleted, 0);
    EXPECT_EQ(restored.MinTime, 0.0f);
}

TEST(PuzzleGroup, APlayedValueThatIsNotAListChangesNothing) {
    PuzzleGroupData group = GroupOf(2);
    group.playedPuzzles = {1};
    group.shiftAmount = 3;
    // The shift_amount of 9 is valid in itself, yet it must not get in when the list beside it is
    // refused.
    EXPECT_THROW(group.Load(Parse(R"({"played":4,"shift_amount":9})")), SaveTextError);
    EXPECT_EQ(group.playedPuzzles, std::vector<int>{1});
    EXPECT_EQ(group.shiftAmount, 3);
}

// A folder of its own under the system's temporary folder, removed afterwards.
class TempFolder {
public:
    TempFolder() {
        static int counter = 0;
        // The process id keeps parallel runs apart, and the counter separates the folders within
        // one run.
        path = fs::temp_directory_path() /
               ("sudoku_puzzles_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
        fs::create_directories(path);
    }
    ~TempFolder() {
        // An exception leaving a destructor would end the program, so removal errors go into ec
        // and are dropped.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    void Write(const std::string& name, const std::string& text) const {
        // The temporary stream closes at the end of the statement, so the text can be read
        // straight after. An existing file is replaced.
        std::ofstream(path / name, std::ios::binary) << text;
    }
    fs::path path;
};

TEST(PuzzleFolder, ListsRegularFilesInNameOrderAndReadsThemWhenHandedOut) {
    TempFolder folder;
    folder.Write("b.txt", MarkedFile(2));
    folder.Write("a.txt", "\xEF\xBB\xBF" + MarkedFile(1));
    folder.Write("c", "not a puzzle");
    folder.Write(".hidden", MarkedFile(9));
    fs::create_directory(folder.path / "d");

    const auto listed = LoadPuzzleFolder(folder.path);
    ASSERT_TRUE(listed) << listed.Reason();
    const std::vector<PuzzleFile>& files = *listed;
    std::vector<std::string> names;
    for (const PuzzleFile& file : files) names.push_back(file.name);
    ASSERT_EQ(names, (std::vector<std::string>{"a.txt", "b.txt", "c"}));

    // Nothing was read yet: what the group hands out is the text at that moment.
    folder.Write("b.txt", MarkedFile(5));
    fs::remove(folder.path / "c");
    // A group of one file leaves the draw no choice, so index decides which file is read.
    const auto handOut = [&](size_t index) {
        PuzzleGroupData group = GroupOf(0);
        group.puzzleFiles = {files[index]};
        return group.GetPuzzle();
    };
    const Outcome<PuzzleData> first = handOut(0);  // the byte-order mark is dropped
    ASSERT_TRUE(first) << first.Reason();
    EXPECT_EQ(first->seed, 1);
    const Outcome<PuzzleData> second = handOut(1);
    ASSERT_TRUE(second) << second.Reason();
    EXPECT_EQ(second->seed, 5);
    const Outcome<PuzzleData> gone = handOut(2);
    EXPECT_FALSE(gone);
    EXPECT_THAT(gone.Reason(), testing::HasSubstr("cannot open the puzzle file"));
    EXPECT_THAT(gone.Reason(), testing::HasSubstr((folder.path / "c").string()));
}

TEST(PuzzleFolder, AFolderThatCannotBeListedGivesNoFiles) {
    TempFolder folder;
    const auto missing = LoadPuzzleFolder(folder.path / "missing");
    EXPECT_FALSE(missing);
    EXPECT_THAT(missing.Reason(), testing::HasSubstr("cannot list the puzzle folder"));
    // An existing folder without files is a success with an empty list, unlike a missing one.
    const auto empty = LoadPuzzleFolder(folder.path);
    ASSERT_TRUE(empty) << empty.Reason();
    EXPECT_TRUE(empty->empty());
}

}  // namespace
}  // namespace Fenwold::Sudoku
