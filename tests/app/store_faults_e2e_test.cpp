// End-to-end: the real program on a store under faults of the storage around it. A small
// disk holds a thousand moves; a full disk is said on screen once and saving resumes once
// there is room; a read-only file system and a lock that cannot be taken open no store and
// say so, and leave the saved game as it is.

#include <algorithm>
#include <map>
#include <set>

#include "app/store_notice.h"
#include "game_run.h"
#include "piped_game.h"
#include "save/private_volume.h"
#include "texts/store_notice_texts.h"

namespace Fenwold::Sudoku::Testing {
namespace {

using StoreFaultsE2E = GameRun;

std::uintmax_t StoreBytes(const fs::path& data) {
    std::uintmax_t total = 0;
    for (const char* name : {"prefs.sqlite3", "prefs.sqlite3-wal", "prefs.sqlite3-shm"}) {
        std::error_code ec;
        const auto size = fs::file_size(data / name, ec);
        if (!ec) total += size;
    }
    return total;
}

int CountOf(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// A note move: the cell of lookup tag `tag` selected, then number n toggled (notes are on).
std::string NoteMove(int tag, int n) { return TapCell(tag) + TapNumber(n); }

TEST_F(StoreFaultsE2E, AThousandMovesAreAllStoredOnAOneMebibyteDisk) {
    PrivateVolume volume(folder / "data", "1m");
    if (!volume.Ready()) GTEST_SKIP() << volume.Why();
    PipedGame game(Binary(), folder / "data", folder / "game.err");
    ASSERT_TRUE(game.Started());
    game.Send("lang English\n" + StartEasyGame() + Tap("NotesButton") + "echo ready\n");
    ASSERT_TRUE(game.WaitFor("ready")) << ReadFile(folder / "game.err");

    // Notes toggled in every cell in turn; in a clue cell a note does nothing.
    std::map<std::pair<int, int>, bool> toggled;
    std::uintmax_t largest = 0;
    constexpr int Moves = 1000, Batch = 10;
    for (int first = 0; first < Moves; first += Batch) {
        std::string script;
        for (int i = first; i < first + Batch; ++i) {
            const int tag = 1 + (i * 7) % 81, n = 1 + (i / 81) % 9;
            script += NoteMove(tag, n);
            toggled[{tag, n}] = !toggled[{tag, n}];
        }
        const std::string word = "moves" + std::to_string(first + Batch);
        ASSERT_TRUE(game.Send(script + "echo " + word + "\n"));
        ASSERT_TRUE(game.WaitFor(word)) << ReadFile(folder / "game.err");
        largest = std::max(largest, StoreBytes(folder / "data"));
    }
    game.Send("frames 3\necho done\n");
    ASSERT_TRUE(game.WaitFor("done"));
    game.Kill();
    const std::string err = ReadFile(folder / "game.err");
    EXPECT_EQ(err.find("could not be stored"), std::string::npos) << err;

    const SavedGame saved = SavedActiveGame();
    for (int tag = 1; tag <= 81; ++tag) {
        if (saved.clue[static_cast<size_t>(tag - 1)] != -1) continue;
        std::set<int> expected;
        for (int n = 1; n <= 9; ++n)
            if (toggled[{tag, n}]) expected.insert(n);
        const auto& notes = saved.notes[static_cast<size_t>(tag - 1)];
        EXPECT_EQ(std::set<int>(notes.begin(), notes.end()), expected) << "cell " << tag;
    }
    const std::uintmax_t data = Saved("game_manager").dump().size();
    RecordProperty("largest_store_bytes", std::to_string(largest));
    RecordProperty("game_record_bytes", std::to_string(data));
    std::cout << "after " << Moves << " moves: the store took at most " << largest
              << " bytes on disk; the game's record is " << data << " bytes\n";
    EXPECT_LE(largest, 8 * data + 64 * 1024);
}

TEST_F(StoreFaultsE2E, AFullDiskIsSaidOnceTheGameGoesOnAndSavesOnceThereIsRoom) {
    PrivateVolume volume(folder / "data", "512k");
    if (!volume.Ready()) GTEST_SKIP() << volume.Why();
    PipedGame game(Binary(), folder / "data", folder / "game.err");
    ASSERT_TRUE(game.Started());
    game.Send("lang English\n" + StartEasyGame() + Tap("NotesButton") + "echo ready\n");
    ASSERT_TRUE(game.WaitFor("ready")) << ReadFile(folder / "game.err");
    const SavedGame fresh = SavedActiveGame();
    const int cell = fresh.BlankTags().front(), other = fresh.BlankTags().back();

    volume.Fill();
    // The store reuses the room it has, so saves go on until the growing record needs more.
    bool refused = false;
    // One move at a time: the strip lies over the number buttons, and a tap on it puts it away.
    for (int move = 0; move < 2000 && !refused; ++move) {
        const std::string word = "move" + std::to_string(move);
        ASSERT_TRUE(game.Send(NoteMove(move % 2 ? cell : other, 1 + move % 9) + "frames 1\necho " +
                              word + "\n"));
        ASSERT_TRUE(game.WaitFor(word));
        refused = ReadFile(folder / "game.err").find("could not be stored") != std::string::npos;
    }
    ASSERT_TRUE(refused) << "the disk never filled";
    game.Send(DumpLine("full") + Tap("StoreNotice") + NoteMove(cell, 9) + "wait 1\n" +
              DumpLine("again") + "echo refused\n");
    ASSERT_TRUE(game.WaitFor("refused")) << ReadFile(folder / "game.err");
    const Dump shown = Dumped("full");
    EXPECT_TRUE(shown.Shown("StoreNotice"));
    EXPECT_EQ(shown.Text("StoreNotice/Text"),
              StoreTroubleText(TextSet::English, StoreTrouble::Full));
    EXPECT_FALSE(Dumped("again").Shown("StoreNotice"));  // said once, though saves still fail

    volume.Free();
    game.Send(NoteMove(other, 9) + "wait 1\n" + DumpLine("room") + "echo room\n");
    ASSERT_TRUE(game.WaitFor("room"));
    game.Kill();
    const std::string err = ReadFile(folder / "game.err");
    // A nearly full disk lets a save through now and then (the log gives back its space
    // when a save is refused); each refusal after one that went through is logged once.
    EXPECT_GE(CountOf(err, "The save could not be stored"), 1) << err;
    EXPECT_NE(err.find("Saving works again"), std::string::npos) << err;
    // Everything played is stored: the notes on the board are the stored ones.
    const Dump room = Dumped("room");
    const SavedGame saved = SavedActiveGame();
    for (int tag : {cell, other}) {
        std::vector<std::string> notes;
        for (int n : saved.notes[static_cast<size_t>(tag - 1)]) notes.push_back(std::to_string(n));
        std::vector<std::string> shownNotes;
        for (const std::string& text : room.CellNotes(tag))
            if (!text.empty()) shownNotes.push_back(text);
        std::sort(notes.begin(), notes.end());
        std::sort(shownNotes.begin(), shownNotes.end());
        EXPECT_EQ(notes, shownNotes) << "cell " << tag;
    }
}

TEST_F(StoreFaultsE2E, AReadOnlyFileSystemOpensNoStoreSaysSoAndLeavesTheGameAsItIs) {
    PrivateVolume volume(folder / "data", "1m");
    if (!volume.Ready()) GTEST_SKIP() << volume.Why();
    {
        // A kill leaves the log and its index behind.
        PipedGame game(Binary(), folder / "data", folder / "first.err");
        game.Send(StartEasyGame() + "frames 3\necho ready\n");
        ASSERT_TRUE(game.WaitFor("ready")) << ReadFile(folder / "first.err");
    }
    ASSERT_TRUE(fs::exists(folder / "data" / "prefs.sqlite3-wal"));
    ASSERT_TRUE(volume.MakeReadOnly());

    const Outcome run = Play(DumpLine("start") + StartEasyGame() + "quit\n", "--lang English");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("this copy runs without saving"), std::string::npos) << run.err;
    const Dump start = Dumped("start");
    EXPECT_TRUE(start.Shown("StoreNotice"));
    EXPECT_EQ(start.Text("StoreNotice/Text"), StoreUnavailableText(TextSet::English, false));
    // The tools still read it (SQLite reads a log on a read-only disk through its index).
    EXPECT_TRUE(Saved("game_manager").contains("activePuzzle"));
}

TEST_F(StoreFaultsE2E, ALockThatIsAFolderOpensNoStoreAndTheSavedGameStaysAsItIs) {
    Outcome run = Play(StartEasyGame() + "quit\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const Json before = Saved("game_manager");
    fs::remove(folder / "data" / "game.lock");
    fs::create_directories(folder / "data" / "game.lock");

    run = Play(DumpLine("start") + StartEasyGame() + "quit\n", "--lang English");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("game.lock: Is a directory"), std::string::npos) << run.err;
    EXPECT_TRUE(Dumped("start").Shown("StoreNotice"));
    EXPECT_EQ(Saved("game_manager"), before);
}

}  // namespace
}  // namespace Fenwold::Sudoku::Testing
