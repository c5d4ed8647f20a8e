// The window's remembered place: its file, and where the window opens when the monitors
// are no longer those it was closed on.

#include "platform/sdl/window_state.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/log.h"

namespace Fenwold {
namespace {

namespace fs = std::filesystem;

// Each test gets its own state file in a temporary folder named after the process id, so two runs
// at the same time do not meet. The folder is removed before as well as after a test, because a
// run that crashed under the same id may have left a file that would be read as a state.
class WindowStateFile : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("sudoku_window_" + std::to_string(::getpid()));
        fs::remove_all(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    // SetUp creates neither the folder nor "nested", so a test that calls WriteWindowState first
    // also checks that the writer makes missing parent folders. Tests that write raw text have to
    // create them beforehand.
    fs::path File() const { return folder / "nested" / "window_state.txt"; }

    fs::path folder;
};

TEST_F(WindowStateFile, AWrittenStateIsReadBackAndAMissingFileIsNoState) {
    LogCapture log;
    EXPECT_EQ(ReadWindowState(File()), std::nullopt);
    const WindowState state{-1200, 40, 700, 1000, true, false};
    ASSERT_TRUE(WriteWindowState(File(), state));
    EXPECT_EQ(ReadWindowState(File()), state);
    const WindowState full{10, 20, 540, 960, false, true};
    ASSERT_TRUE(WriteWindowState(File(), full));
    EXPECT_EQ(ReadWindowState(File()), full);
    // The last four numbers are the borders in the order left, top, right, bottom, and width and
    // height include them: 542 - 1 - 1 gives the inner 540, and 985 - 20 - 5 the inner 960.
    const WindowState framed{690, 60, 542, 985, false, false, 1, 20, 1, 5};
    ASSERT_TRUE(WriteWindowState(File(), framed));
    EXPECT_EQ(ReadWindowState(File()), framed);
    EXPECT_EQ(framed.InnerWidth(), 540);
    EXPECT_EQ(framed.InnerHeight(), 960);
    EXPECT_FALSE(fs::exists(File().string() + ".new"));
    // A missing file is the normal case of a first start, so the read at the top must stay silent,
    // as must the writes and reads after it.
    EXPECT_TRUE(log.Messages().empty());
}

// A file of an earlier version has no borders: its place counts as the frame's.
TEST_F(WindowStateFile, AFileWithoutBordersOrWithUnbelievableOnesIsRead) {
    fs::create_directories(File().parent_path());
    std::ofstream(File()) << "x 691\ny 80\nwidth 540\nheight 960\nmaximized 0\nfullscreen 0\n";
    EXPECT_EQ(ReadWindowState(File()), (WindowState{691, 80, 540, 960, false, false}));
    // Each border is limited to 0 to 500 on its own, and a bad one does not cost the remembered
    // place: -4 becomes 0, 90000 becomes 500, while 2 and 3 stay.
    std::ofstream(File()) << "x 1\ny 2\nwidth 540\nheight 960\nmaximized 0\nfullscreen 0\n"
                          << "frame_left -4\nframe_top 90000\nframe_right 2\nframe_bottom 3\n";
    EXPECT_EQ(ReadWindowState(File()), (WindowState{1, 2, 540, 960, false, false, 0, 500, 2, 3}));
}

TEST_F(WindowStateFile, AFileThatCannotBeReadIsLoggedAndIgnored) {
    const char* texts[] = {
        "",
        "garbage",
        "x 1\ny 2\nwidth 300\nheight 400\nmaximized 0\n",                 // a value missing
        "x 1\ny 2\nwidth wide\nheight 400\nmaximized 0\nfullscreen 0\n",  // not a number
        "x 1\ny 2\nwidth 0\nheight 400\nmaximized 0\nfullscreen 0\n",     // no size
        "x 1 2\ny 2\nwidth 300\nheight 400\nmaximized 0\nfullscreen 0\n",
    };
    for (const char* text : texts) {
        fs::create_directories(File().parent_path());
        std::ofstream(File()) << text;
        // A new capture for each text, so the message logged for one text cannot satisfy the check
        // for the next.
        LogCapture log;
        EXPECT_EQ(ReadWindowState(File()), std::nullopt) << text;
        EXPECT_TRUE(log.Contains("[Window] The window state in " + File().string() +
                                 " cannot be read; the window opens at its default place"))
            << text;
    }
}

TEST(PlaceWindow, ARememberedPlaceIsKeptOnlyWhereItsTitleCanBeGrabbed) {
    const ScreenArea laptop{0, 0, 1920, 1050};
    // This display lies left of the first, from x -2560 to 0, so a negative x can be a perfectly
    // good place and must not be refused for its sign.
    const ScreenArea left{-2560, 0, 2560, 1400};
    struct Case {
        const char* name;
        WindowState remembered;
        std::vector<ScreenArea> areas;
        WindowState expected;
    };
    // Where a place is given up, the window is centred on the first display: (1920 - 700) / 2 =
    // 610 and (1050 - 1000) / 2 = 25. At x 1700 there are 220 points of the title still on the
    // display and the place is kept; at 1880 only 40 are, and it is not. The maximized and
    // fullscreen flags survive a move. Limits apply to the whole frame, so borders do not add to
    // 1920 by 1050.
    const Case cases[] = {
        {"on the display",
         {100, 50, 540, 960, false, false},
         {laptop},
         {100, 50, 540, 960, false, false}},
        {"on a second display still there",
         {-2000, 100, 700, 1000, true, false},
         {laptop, left},
         {-2000, 100, 700, 1000, true, false}},
        {"on a second display now gone: centred on the first",
         {-2000, 100, 700, 1000, true, false},
         {laptop},
         {610, 25, 700, 1000, true, false}},
        {"partly off the right edge, title still reachable",
         {1700, 60, 540, 960, false, false},
         {laptop},
         {1700, 60, 540, 960, false, false}},
        {"title above the top",
         {100, -30, 540, 960, false, true},
         {laptop},
         {690, 45, 540, 960, false, true}},
        {"larger than the display: shrunk to it",
         {0, 0, 3000, 2000, false, false},
         {laptop},
         {0, 0, 1920, 1050, false, false}},
        {"far larger, borders and all",
         {0, 0, 20000, 20000, false, false, 1, 20, 1, 5},
         {laptop},
         {0, 0, 1920, 1050, false, false, 1, 20, 1, 5}},
        {"smaller than readable: grown to the smallest",
         {100, 50, 11, 117, false, false},
         {laptop},
         {100, 50, 540, 720, false, false}},
        {"only a sliver on the right edge",
         {1880, 60, 540, 960, false, false},
         {laptop},
         {690, 45, 540, 960, false, false}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlaceWindow(c.remembered, c.areas, 540, 960), c.expected) << c.name;
}

TEST(PlaceWindow, WithoutARememberedPlaceTheWindowIsCentredAndFitsTheDisplay) {
    // 90 % of a 1000-point display's height, the portrait shape kept.
    const WindowState fitted = PlaceWindow(std::nullopt, {{0, 0, 1600, 1000}}, 540, 960);
    EXPECT_EQ(fitted.height, 900);
    EXPECT_EQ(fitted.width, 540);  // 506 would be narrower than the smallest readable window
    // Not below the smallest readable window where the display has room for it...
    const WindowState small = PlaceWindow(std::nullopt, {{0, 0, 1366, 768}}, 540, 960);
    // 90 % of 768 is about 691, less than the smallest readable height, so 720 wins.
    EXPECT_EQ(small.height, 720);
    EXPECT_EQ(small.width, 540);
    EXPECT_EQ(small.x, (1366 - 540) / 2);
    EXPECT_EQ(small.y, (768 - 720) / 2);
    EXPECT_FALSE(small.maximized);
    // ...and no larger than the display where it has not.
    const WindowState tiny = PlaceWindow(std::nullopt, {{0, 0, 800, 600}}, 540, 960);
    // Even 720 does not fit into 600, so the height of the display is the last word; the width of
    // 540 fits and stays.
    EXPECT_EQ(tiny.height, 600);
    EXPECT_EQ(tiny.width, 540);
    // 90 % of 1440 is 1296, more than the asked 960: the share of the display only limits the
    // asked size and never enlarges it.
    const WindowState big = PlaceWindow(std::nullopt, {{0, 0, 2560, 1440}}, 540, 960);
    EXPECT_EQ(big.width, 540);
    EXPECT_EQ(big.height, 960);
    // No display answered: the asked size, as it is.
    const WindowState none = PlaceWindow(std::nullopt, {}, 540, 960);
    EXPECT_EQ(none.width, 540);
    EXPECT_EQ(none.height, 960);
}

}  // namespace
}  // namespace Fenwold
