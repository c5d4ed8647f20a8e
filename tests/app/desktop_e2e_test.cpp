// End-to-end through the program: Ctrl+Q quits the way the engine does, saving every record,
// and the debug console opens over the game with the backquote key.

#include "game_run.h"

namespace Fenwold::Sudoku::Testing {
namespace {

using DesktopE2E = GameRun;

TEST_F(DesktopE2E, CtrlQQuitsAndTheGameIsSavedAsItWas) {
    const Outcome run = Play(StartEasyGame() + Key("N") + Key("LeftControl+Q") +
                             // Never reached: the run ends with the quit.
                             Tap("BackButton") + DumpLine("after"));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_FALSE(fs::exists(folder / "after.json"));
    const SavedGame saved = SavedActiveGame();
    EXPECT_EQ(saved.groupId, "easy");
    EXPECT_GE(saved.elapsedTime, 0.4f);  // the half second after the last tap's save
}

TEST_F(DesktopE2E, TheBackquoteKeyOpensTheConsoleOverTheGameAndClosesIt) {
    // The console is on in development builds; --debug-console brings it everywhere.
    const Outcome run = Play(StartEasyGame() + Key("BackQuote") + "frames 2\n" + DumpLine("open") +
                                 Key("Tab") + "frames 2\n" + DumpLine("ads") + Key("BackQuote") +
                                 "frames 2\n" + DumpLine("closed") + "quit\n",
                             "--debug-console");
    ASSERT_EQ(run.status, 0) << run.err;
    const Dump open = Dumped("open");
    EXPECT_TRUE(open.At("DebugConsole/Panel")["active"].get<bool>());
    EXPECT_EQ(open.Text("LogTab/Text"), "[ Log ]");
    EXPECT_NE(open.Text("Status").find("messages since the start, the last 1000 kept"),
              std::string::npos);
    EXPECT_EQ(Dumped("ads").Text("Row1"), "Advertisement manager");
    const Dump closed = Dumped("closed");
    EXPECT_FALSE(closed.At("DebugConsole/Panel")["active"].get<bool>());
    EXPECT_TRUE(closed.Shown("GameScreen"));
}

}  // namespace
}  // namespace Fenwold::Sudoku::Testing
