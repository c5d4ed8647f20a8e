// End-to-end through the program: Ctrl+Q quits the way the engine does, saving every record,
// the debug console opens over the game with the backquote key, and the list of keys takes
// the remote's keys while it is open.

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

// The selected button's path in a dump file ("" when none).
std::string Selected(const fs::path& file) {
    const Json dump = Json::parse(ReadFile(file));
    for (const Json& o : dump["objects"])
        if (o["selected"] == true)
            return o["path"].get<std::string>() + " #" + o["tag"].get<std::string>();
    return "";
}

TEST_F(DesktopE2E, TheListOfKeysTakesTheRemotesKeysAndGivesTheFocusBack) {
    const std::string arrows =
        Key("Joystick1Button15") + Key("Joystick1Button13") + Key("Joystick1Button14");
    // Each way of closing it: the back key, F1 again, ?, and OK on its close button.
    for (const std::string close : {"Escape", "F1", "Question", "Return"}) {
        SCOPED_TRACE(close);
        const Outcome run =
            Play(StartEasyGame() + Key("Joystick1Button15") + "frames 2\n" + DumpLine("before") +
                 Key("F1") + Wait(0.5) + DumpLine("open") + arrows + "frames 2\n" +
                 DumpLine("moved") + Key(close) + Wait(0.5) + DumpLine("closed") + "quit\n");
        ASSERT_EQ(run.status, 0) << run.err;
        const std::string cell = Selected(folder / "before.json");
        ASSERT_FALSE(cell.empty());
        // Open: the focus is on its close button, and the arrows stay on the card.
        const std::string onHelp = Selected(folder / "open.json");
        EXPECT_NE(onHelp.find("KeyboardHelp/Panel/CloseButton"), std::string::npos) << onHelp;
        EXPECT_EQ(Selected(folder / "moved.json"), onHelp);
        // Closed: the focus is back on the cell (OK did not go on to open the number row).
        const Dump closed = Dumped("closed");
        EXPECT_FALSE(closed.At("KeyboardHelp")["active"].get<bool>());
        EXPECT_EQ(Selected(folder / "closed.json"), cell);
        EXPECT_TRUE(closed.Shown("GameScreen"));
    }
}

// One focus: a board built anew puts the ring on its selected cell (the top-left one), so a
// typed digit and the next arrow start from the same cell, however the focus was left.
TEST_F(DesktopE2E, ANewGameByKeysPutsTheRingOnTheSelectedCell) {
    std::string toLastCell;
    for (int i = 0; i < 8; ++i) toLastCell += Key("Joystick1Button15") + Key("Joystick1Button13");
    const std::string byKeys = Key("Return") + Wait(0.5) + Key("Return") + Wait(0.5);
    const Outcome run =
        Play(StartEasyGame() + toLastCell + "frames 2\n" + DumpLine("left") + Key("Escape") +
             Wait(0.5) + byKeys + "frames 2\n" + DumpLine("new") + Key("Joystick1Button15") +
             "frames 2\n" + DumpLine("moved") + "quit\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Selected(folder / "left.json").substr(Selected(folder / "left.json").rfind('#')),
              "#81");
    const std::string ring = Selected(folder / "new.json");
    ASSERT_NE(ring.rfind('#'), std::string::npos) << ring;
    EXPECT_EQ(ring.substr(ring.rfind('#')), "#1") << ring;
    const std::string moved = Selected(folder / "moved.json");
    EXPECT_EQ(moved.substr(moved.rfind('#')), "#2") << moved;
}

TEST_F(DesktopE2E, HelpAndVersionArePrintedAndSucceed) {
    for (const char* option : {"--help", "-h"}) {
        const Outcome help = Run(option);
        EXPECT_EQ(help.status, 0) << option << help.err;
        EXPECT_TRUE(help.out.starts_with("usage:\n")) << option << help.out;
        EXPECT_NE(help.out.find("sudoku --version"), std::string::npos) << option;
    }
    const Outcome version = Run("--version");
    EXPECT_EQ(version.status, 0) << version.err;
    EXPECT_TRUE(version.out.starts_with("Fenwold Sudoku ")) << version.out;
    EXPECT_EQ(version.out.back(), '\n');
    // Anything unknown is still wrong usage.
    EXPECT_EQ(Run("--versions").status, 2);
}

}  // namespace
}  // namespace Fenwold::Sudoku::Testing
