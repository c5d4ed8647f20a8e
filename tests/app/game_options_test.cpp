/*
 * Checks how a command line turns into the options the game starts with, and the exact message
 * that comes with a refused one. The tests go through ParseGameOptions, whose result is either the
 * options or a reason, so success is asserted before a field is read. The screen size parser is
 * also called on its own, with width and height as output arguments. No state is shared between
 * the tests.
 */
#include "app/game_options.h"

#include <gtest/gtest.h>

#include <tuple>

namespace Fenwold::Sudoku {
namespace {

TEST(GameOptions, ReadsEveryOption) {
    auto o = ParseGameOptions({"--headless", "--script", "s.txt", "--data-dir", "/d", "--lang",
                               "Turkish", "--realtime", "--size", "1920x1080"});
    ASSERT_TRUE(o) << o.Reason();
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->script, "s.txt");
    EXPECT_EQ(o->dataDir, "/d");
    EXPECT_EQ(o->language, "Turkish");
    EXPECT_TRUE(o->realtime);
    EXPECT_EQ(o->width, 1920);
    EXPECT_EQ(o->height, 1080);
    // An empty command line is valid and gives the defaults, an upright window of 540x960.
    auto window = ParseGameOptions({});
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->headless);
    EXPECT_EQ(window->width, 540);
    EXPECT_EQ(window->height, 960);
    EXPECT_FALSE(window->television);
}

TEST(GameOptions, ATelevisionIsWideUnlessGivenASize) {
    auto tv = ParseGameOptions({"--tv"});
    ASSERT_TRUE(tv) << tv.Reason();
    EXPECT_TRUE(tv->television);
    EXPECT_EQ(tv->width, 1280);
    EXPECT_EQ(tv->height, 720);
    // The size comes after --tv in one case and before it in the other: 1920x1080 must win over
    // the television's 1280x720 in either order.
    for (const CommandArgs& args : {CommandArgs{"--tv", "--size", "1920x1080"},
                                    CommandArgs{"--size", "1920x1080", "--headless", "--tv"}}) {
        auto sized = ParseGameOptions(args);
        ASSERT_TRUE(sized) << sized.Reason();
        EXPECT_TRUE(sized->television);
        EXPECT_EQ(sized->width, 1920);
        EXPECT_EQ(sized->height, 1080);
    }
}

TEST(GameOptions, ScreenSizesHaveTwoWholeNumbersWithinLimits) {
    // Both limits are themselves allowed: 16 and 16384 pass, while a width of 15 and a height of
    // 16385 fail. The separator must be a small x.
    const std::tuple<const char*, bool, int, int> cases[] = {
        {"1920x1080", true, 1920, 1080},
        {"16x16", true, 16, 16},
        {"16384x16384", true, 16384, 16384},
        {"15x900", false, 0, 0},
        {"900x16385", false, 0, 0},
        {"1920X1080", false, 0, 0},
        {"1920x", false, 0, 0},
        {"x1080", false, 0, 0},
        {"-5x100", false, 0, 0},
        {"", false, 0, 0},
    };
    for (const auto& [text, ok, w, h] : cases) {
        int width = 0, height = 0;
        EXPECT_EQ(ParseScreenSize(text, width, height), ok) << text;
        // The outputs are not compared after a refusal, so the zeros in those rows are fillers.
        if (ok) {
            EXPECT_EQ(width, w) << text;
            EXPECT_EQ(height, h) << text;
        }
    }
}

TEST(GameOptions, TheDebugConsoleAndAGivenSizeAreNoted) {
    auto plain = ParseGameOptions({});
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->debugConsole);
    EXPECT_FALSE(plain->sizeGiven);  // the window may open at its remembered size
    auto o = ParseGameOptions({"--debug-console", "--size", "800x600"});
    ASSERT_TRUE(o) << o.Reason();
    EXPECT_TRUE(o->debugConsole);
    EXPECT_TRUE(o->sizeGiven);
}

TEST(GameOptions, RefusesWhatItCannotUse) {
    // Messages are compared whole, so new wording in the parser has to be repeated here. The
    // second row includes --headless so that the absent value is its one fault.
    const std::pair<CommandArgs, const char*> cases[] = {
        {{"--fullscreen"}, "unknown option --fullscreen"},
        {{"--headless", "--script"}, "option --script needs a value"},
        {{"--script", "s.txt"}, "--script needs --headless"},
        {{"--realtime"}, "--realtime needs --headless"},
        {{"--size", "540"}, "--size takes WIDTHxHEIGHT in pixels, such as 540x960"},
        {{"--size", "0x960"}, "--size takes WIDTHxHEIGHT in pixels, such as 540x960"},
        {{"--size", "540x960x2"}, "--size takes WIDTHxHEIGHT in pixels, such as 540x960"},
    };
    for (const auto& [args, message] : cases) {
        const Outcome<GameOptions> refused = ParseGameOptions(args);
        EXPECT_FALSE(refused) << message;
        EXPECT_EQ(refused.Reason(), message);
    }
}

}  // namespace
}  // namespace Fenwold::Sudoku
