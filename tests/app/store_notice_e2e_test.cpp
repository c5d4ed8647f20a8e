// End-to-end: a run without its store (a second copy of the game on the same data folder,
// or a store that cannot be opened) says so on screen once, offers no Continue, and leaves
// what is saved on disk as it was.

#include "app/store_notice.h"
#include "game_run.h"
#include "piped_game.h"
#include "texts/store_notice_texts.h"

namespace Fenwold::Sudoku::Testing {
namespace {

using StoreNoticeE2E = GameRun;

const std::string English = "--lang English";

TEST_F(StoreNoticeE2E, ASecondCopySaysItDoesNotSaveAndLeavesTheFirstCopysGameAlone) {
    Outcome run = Play(StartEasyGame() + "quit\n", English);
    ASSERT_EQ(run.status, 0) << run.err;
    const SavedGame fresh = SavedActiveGame();
    const int cell = fresh.BlankTags().front();

    PipedGame first(Binary(), folder / "data", folder / "first.err");
    ASSERT_TRUE(first.Send(Tap("ContinueButton") + Wait(0.5) + "echo ready\n"));
    ASSERT_TRUE(first.WaitFor("ready")) << ReadFile(folder / "first.err");
    const Json before = Saved("game_manager");

    run = Play(DumpLine("second") + StartEasyGame() + TapCell(cell) +
                   TapNumber(fresh.Solution(cell)) + Wait(StoreNotice::ShowSeconds) +
                   DumpLine("later") + "quit\n",
               English);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("[PreferenceStore] Another copy of the game is using the data folder"),
              std::string::npos)
        << run.err;
    const Dump second = Dumped("second");
    EXPECT_TRUE(second.Shown("StoreNotice"));
    EXPECT_EQ(second.Text("StoreNotice/Text"), StoreUnavailableText(TextSet::English, true));
    EXPECT_FALSE(second.At("ContinueButton")["active"].get<bool>());  // the saved game is hidden
    EXPECT_FALSE(Dumped("later").Shown("StoreNotice"));
    EXPECT_EQ(Saved("game_manager"), before);  // the second copy wrote nothing

    // The first copy plays and saves on.
    ASSERT_TRUE(
        first.Send(TapCell(cell) + TapNumber(fresh.Solution(cell)) + "frames 3\necho moved\n"));
    ASSERT_TRUE(first.WaitFor("moved"));
    first.Kill();
    EXPECT_EQ(SavedActiveGame().placed[static_cast<size_t>(cell - 1)], fresh.Solution(cell));
}

TEST_F(StoreNoticeE2E, AStoreThatCannotBeOpenedIsSaidOnceAndLeftAsItIs) {
    const std::string damaged = "these are not the bytes of a database\n";
    fs::create_directories(folder / "data");
    std::ofstream(folder / "data" / "prefs.sqlite3", std::ios::binary) << damaged;

    const Outcome run =
        Play(DumpLine("start") + Tap("StoreNotice") + DumpLine("tapped") + StartEasyGame() +
                 Tap("BackButton") + Wait(0.5) + DumpLine("back") + "quit\n",
             English);
    ASSERT_EQ(run.status, 0) << run.err;
    const Dump start = Dumped("start");
    EXPECT_TRUE(start.Shown("StoreNotice"));
    EXPECT_EQ(start.Text("StoreNotice/Text"), StoreUnavailableText(TextSet::English, false));
    EXPECT_FALSE(start.At("ContinueButton")["active"].get<bool>());
    EXPECT_FALSE(Dumped("tapped").Shown("StoreNotice"));  // a tap puts it away
    EXPECT_FALSE(Dumped("back").Shown("StoreNotice"));    // and it does not come back
    EXPECT_EQ(ReadFile(folder / "data" / "prefs.sqlite3"), damaged);
}

TEST_F(StoreNoticeE2E, AGameWithItsStoreShowsNoNotice) {
    const Outcome run = Play(DumpLine("start") + "quit\n", English);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_FALSE(Dumped("start").Shown("StoreNotice"));
}

}  // namespace
}  // namespace Fenwold::Sudoku::Testing
