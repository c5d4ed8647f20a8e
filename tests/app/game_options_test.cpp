#include "app/game_options.h"

#include <gtest/gtest.h>

namespace Fenwold::Sudoku {
namespace {

TEST(GameOptions, ReadsEveryOption) {
    std::string error;
    auto o = ParseGameOptions({"--headless", "--script", "s.txt", "--data-dir", "/d", "--lang",
                               "Turkish", "--realtime", "--size", "1920x1080"},
                              error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->script, "s.txt");
    EXPECT_EQ(o->dataDir, "/d");
    EXPECT_EQ(o->language, "Turkish");
    EXPECT_TRUE(o->realtime);
    EXPECT_EQ(o->width, 1920);
    EXPECT_EQ(o->height, 1080);
    auto window = ParseGameOptions({}, error);
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->headless);
    EXPECT_EQ(window->width, 540);
    EXPECT_EQ(window->height, 960);
}

TEST(GameOptions, TheDebugConsoleAndAGivenSizeAreNoted) {
    std::string error;
    auto plain = ParseGameOptions({}, error);
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->debugConsole);
    EXPECT_FALSE(plain->sizeGiven);  // the window may open at its remembered size
    auto o = ParseGameOptions({"--debug-console", "--size", "800x600"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->debugConsole);
    EXPECT_TRUE(o->sizeGiven);
}

TEST(GameOptions, RefusesWhatItCannotUse) {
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
        std::string error;
        EXPECT_FALSE(ParseGameOptions(args, error)) << message;
        EXPECT_EQ(error, message);
    }
}

}  // namespace
}  // namespace Fenwold::Sudoku
