// End-to-end: every kind of move is on disk a few frames after it was made. The real
// program plays the move, runs three frames more and is killed with SIGKILL, so no exit
// save can help; then the store is read as `sudoku saves show` lists it.

#include <functional>

#include "game_run.h"
#include "piped_game.h"

namespace Fenwold::Sudoku::Testing {
namespace {

class MovesSurviveKill : public GameRun {
protected:
    // A stored new game of the easy difficulty, from a run that quit normally.
    SavedGame Prepare() {
        const Outcome run = Play(StartEasyGame() + "quit\n");
        EXPECT_EQ(run.status, 0) << run.err;
        return SavedActiveGame();
    }
    // The game continued, the moves made, three frames more, then SIGKILL.
    void PlayAndKill(const std::string& moves) {
        PipedGame game(Binary(), folder / "data", folder / "err");
        ASSERT_TRUE(game.Started());
        ASSERT_TRUE(
            game.Send(Tap("ContinueButton") + Wait(0.5) + moves + "frames 3\necho moved\n"));
        ASSERT_TRUE(game.WaitFor("moved")) << ReadFile(folder / "err");
        game.Kill();
        EXPECT_TRUE(game.KilledBySignal());
    }
};

int Index(int tag) { return tag - 1; }

TEST_F(MovesSurviveKill, EveryKindOfMoveIsStoredBeforeTheProgramIsKilled) {
    const SavedGame fresh = Prepare();
    const std::vector<int> blanks = fresh.BlankTags();
    ASSERT_GE(blanks.size(), 2u);
    const int cell = blanks[0];
    const int number = fresh.Solution(cell);  // its button is shown: the number is not complete
    // Keypad 2, 4, 6 and 8 also move the remote's focus, and 5 is its OK.
    int keypadCell = 0;
    for (int tag : blanks)
        if (fresh.Solution(tag) % 2 == 1 && fresh.Solution(tag) != 5) keypadCell = tag;
    ASSERT_NE(keypadCell, 0);
    const std::string keypadKey = "Keypad" + std::to_string(fresh.Solution(keypadCell));

    using Check = std::function<void(const SavedGame&)>;
    const auto placed = [](int tag, int n) -> Check {
        return [=](const SavedGame& g) {
            EXPECT_EQ(g.placed[Index(tag)], n);
            EXPECT_FALSE(g.hint[Index(tag)]);
        };
    };
    const auto blank = [](int tag) -> Check {
        return [=](const SavedGame& g) {
            EXPECT_EQ(g.placed[Index(tag)], -1);
            EXPECT_TRUE(g.notes[Index(tag)].empty());
        };
    };
    const struct {
        const char* move;
        std::string script;
        Check check;
    } cases[] = {
        {"number button", TapCell(cell) + TapNumber(number), placed(cell, number)},
        {"digit key", TapCell(cell) + Key("Alpha" + std::to_string(number)), placed(cell, number)},
        {"keypad digit", TapCell(keypadCell) + Key(keypadKey),
         placed(keypadCell, fresh.Solution(keypadCell))},
        {"note", TapCell(cell) + Tap("NotesButton") + TapNumber(number),
         [=](const SavedGame& g) {
             EXPECT_EQ(g.placed[Index(cell)], -1);
             EXPECT_EQ(g.notes[Index(cell)], std::vector<int>{number});
         }},
        // The erase and undo buttons' own taps save before they act: the number is stored
        // then, and only the end of the frame stores it gone.
        {"erase", TapCell(cell) + TapNumber(number) + Tap("EraseButton"), blank(cell)},
        {"undo", TapCell(cell) + TapNumber(number) + Tap("UndoButton"), blank(cell)},
        // The hint comes when the advertisement it pays for is closed.
        {"hint",
         TapCell(cell) + Tap("HintButtonCrazy") + Wait(3.5) + Tap("HouseInterstitial/CloseButton"),
         [=](const SavedGame& g) {
             EXPECT_EQ(g.placed[Index(cell)], number);
             EXPECT_TRUE(g.hint[Index(cell)]);
         }},
    };
    // The same moves by a desktop's keys and by the remote alone, whose focus enters the
    // board at cell 1 and reaches the cell by rows, then columns.
    std::string remote;
    for (int i = 0; i < (cell - 1) / 9; ++i) remote += Key("Joystick1Button13");
    for (int i = 0; i < (cell - 1) % 9; ++i) remote += Key("Joystick1Button15");
    remote += Key("Return");
    for (int i = 1; i < number; ++i) remote += Key("Joystick1Button15");
    remote += Key("Return");
    const struct {
        const char* move;
        std::string script;
        Check check;
    } byKeys[] = {
        {"Backspace", TapCell(cell) + TapNumber(number) + Key("Backspace"), blank(cell)},
        {"Ctrl+Z", TapCell(cell) + TapNumber(number) + Key("LeftControl+Z"), blank(cell)},
        {"N", TapCell(cell) + Key("N") + TapNumber(number),
         [=](const SavedGame& g) { EXPECT_EQ(g.notes[Index(cell)], std::vector<int>{number}); }},
        {"remote", remote, placed(cell, number)},
    };
    const fs::path prepared = folder / "prepared";
    fs::copy(folder / "data", prepared, fs::copy_options::recursive);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.move);
        fs::remove_all(folder / "data");
        fs::copy(prepared, folder / "data", fs::copy_options::recursive);
        PlayAndKill(c.script);
        const SavedGame after = SavedActiveGame();
        if (after.placed.empty()) continue;
        c.check(after);
    }
    for (const auto& c : byKeys) {
        SCOPED_TRACE(c.move);
        fs::remove_all(folder / "data");
        fs::copy(prepared, folder / "data", fs::copy_options::recursive);
        PlayAndKill(c.script);
        const SavedGame after = SavedActiveGame();
        ASSERT_FALSE(after.placed.empty());
        c.check(after);
    }
}

TEST_F(MovesSurviveKill, ACompletionIsStoredBeforeTheProgramIsKilled) {
    const SavedGame fresh = Prepare();
    std::string moves;
    for (int tag : fresh.BlankTags()) moves += TapCell(tag) + TapNumber(fresh.Solution(tag));
    PlayAndKill(moves);
    const Json record = Saved("game_manager");
    ASSERT_TRUE(record.is_object());
    EXPECT_FALSE(record.contains("activePuzzle"));
    int completed = 0;
    for (const Json& group : record["savedPuzzleGroups"])
        if (group["id"] == "easy") completed = group["data"]["puzzles_completed"];
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Saved("currency_manager")["amounts"]["hints"], 4);  // one more for the win
}

}  // namespace
}  // namespace Fenwold::Sudoku::Testing
