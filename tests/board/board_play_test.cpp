// Play on the board: numbers and notes from the number buttons, the automatic removal of a
// placed number from its peers' notes, undo, erase, hints, hidden complete numbers and the
// completion of the puzzle.
//
// The 4 × 4 board (2 × 2 boxes) reads, with clues in brackets:
//   [1] 2  3 [4]
//    3 [4] 1  2
//    2  1 [4] 3
//   [4] 3  2 [1]

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board_scene.h"
#include "engine/log.h"

namespace Fenwold::Sudoku::Testing {
namespace {

namespace Id = BoardThemeIds;
using CellType = PuzzleData::CellType;
using Sounds = std::vector<std::string>;

// Notes `note` on the peers of (0, 1) — (0, 2) in its row, (2, 1) in its column, (1, 0) in
// its box — and on (2, 3), which is none of them.
void NotePeersOfTopCell(BoardScene& s, int note) {
    // Expects notes mode to be off on entry: the first toggle turns it on for the four entries and
    // the second turns it off again. Were it already on, the entries would place numbers instead.
    // The four cells are blank in the 4 × 4 puzzle. Sounds are cleared so that the caller hears
    // just its own move.
    s.board->ToggleNotes();
    for (const auto& [row, col] : {std::pair{0, 2}, {2, 1}, {1, 0}, {2, 3}})
        s.Enter(row, col, note);
    s.board->ToggleNotes();
    s.ClearSounds();
}

TEST(PuzzleBoardPlay, ANumberButtonPlacesItsNumberAndTheSameNumberAgainDoesNothing) {
    BoardScene s;
    PuzzleData& model = s.Play(kFourByFour);
    s.Enter(0, 1, 2);
    EXPECT_EQ(model.GetNumber(0, 1), 2);
    EXPECT_EQ(s.Cell(0, 1).numberText->text, "2");
    EXPECT_EQ(s.TextColor(0, 1), LightColor(Id::PlacedText));
    EXPECT_EQ(s.Background(0, 1), LightColor(Id::CellSameNumber));  // selected, holding a 2
    EXPECT_EQ(s.Sounds(), Sounds{"number-placed"});

    s.ClearSounds();
    // A copy, not a reference, so that an undo group added by the second tap would show up as a
    // difference.
    const auto history = model.undoStack;
    s.TapNumber(2);
    EXPECT_EQ(s.Sounds(), Sounds{});
    EXPECT_EQ(model.undoStack, history);
    EXPECT_EQ(model.GetNumber(0, 1), 2);
}

// The peers lose the note when removal is switched on and the number is not shown to be wrong.
// Each case checks this in the puzzle's data and on the screen, then takes the whole move back
// with one undo.
TEST(PuzzleBoardPlay, APlacedNumberLeavesItsPeersNotesByTheSettings) {
    struct Case {
        const char* name;
        bool showIncorrect;
        bool removeFromNotes;
        int number;  // 2 is right at (0, 1), 3 is wrong
        bool peersKeepNote;
        const char* sound;
        std::string_view textColor;
        int mistakes;
    };
    // The last case places a wrong 3 with the display of mistakes off. It must behave just like a
    // right number: the ordinary sound and colour, no mistake counted, and the peers' 3s removed.
    const Case cases[] = {
        {"right", true, true, 2, false, "number-placed", Id::PlacedText, 0},
        {"right, notes kept", true, false, 2, true, "number-placed", Id::PlacedText, 0},
        {"wrong and shown", true, true, 3, true, "number-incorrect", Id::IncorrectText, 1},
        {"wrong, not shown", false, true, 3, false, "number-placed", Id::PlacedText, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoardScene s;
        // The fields are set directly, before Play, so the first build already works by them and
        // no setting change triggers a rebuild.
        s.game->showIncorrectNumbers = c.showIncorrect;
        s.game->removeNumbersFromNotes = c.removeFromNotes;
        PuzzleData& model = s.Play(kFourByFour);
        NotePeersOfTopCell(s, c.number);
        const std::vector<int> note{c.number};
        const std::vector<int> none;

        s.Enter(0, 1, c.number);
        EXPECT_EQ(s.Sounds(), Sounds{c.sound});
        EXPECT_EQ(s.TextColor(0, 1), LightColor(c.textColor));
        // Mistake is a static member shared by all boards. The third case ends on 1 and the fourth
        // expects 0, so the count has to start afresh with a new scene and game.
        EXPECT_EQ(PuzzleBoardCell::Mistake, c.mistakes);
        for (const auto& [row, col] : {std::pair{0, 2}, {2, 1}, {1, 0}}) {
            EXPECT_EQ(model.GetNotes(row, col), c.peersKeepNote ? note : none);
            EXPECT_EQ(s.ShownNotes(row, col), c.peersKeepNote ? note : none);
        }
        // (2, 3) shares no row, column or box with (0, 1), so it keeps its note in every case.
        EXPECT_EQ(s.ShownNotes(2, 3), note);

        // One undo takes back the number and the notes together and selects that cell.
        s.TapCell(3, 2);
        s.ClearSounds();
        // The selection was moved to (3, 2) beforehand, so finding it on (0, 1) afterwards shows
        // that the undo itself brought it back.
        s.board->Undo();
        EXPECT_EQ(model.GetCellType(0, 1), CellType::Blank);
        EXPECT_EQ(s.Cell(0, 1).Number(), -1);
        // The notes entered during the setup are still there, (2, 3) included: one undo goes back
        // by one move and no further.
        for (const auto& [row, col] : {std::pair{0, 2}, {2, 1}, {1, 0}, {2, 3}})
            EXPECT_EQ(s.ShownNotes(row, col), note);
        EXPECT_EQ(s.board->SelectedCellRow(), 0);
        EXPECT_EQ(s.board->SelectedCellCol(), 1);
        EXPECT_EQ(s.Background(0, 1), LightColor(Id::CellSelected));
        EXPECT_EQ(s.Sounds(), Sounds{"erased"});
    }
}

TEST(PuzzleBoardPlay, NotesModeTogglesNotesAndItsSwitchSpeaksTheDevicesLanguage) {
    struct Case {
        const char* language;
        const char* on;
        const char* off;
    };
    // Russian and Ukrainian have their own words; the other languages tried here, Turkish and
    // German among them, get the English ones.
    for (const Case& c : {Case{"English", "ON", "OFF"}, Case{"Russian", "ВКЛ", "ВЫК"},
                          Case{"Ukrainian", "ВКЛ", "ВЫК"}, Case{"Turkish", "ON", "OFF"},
                          Case{"German", "ON", "OFF"}}) {
        BoardScene s;
        // Set after the scene is made, so the word cannot come from a language read during
        // construction. No puzzle is in play either: the switch works without one.
        s.platform->language = c.language;
        s.board->ToggleNotes();
        EXPECT_EQ(s.notesWord->text, c.on) << c.language;
        EXPECT_EQ(s.notesBackground->color, kNotesOnColor);
        s.board->ToggleNotes();
        EXPECT_EQ(s.notesWord->text, c.off) << c.language;
        EXPECT_EQ(s.notesBackground->color, kNotesOffColor);
    }

    BoardScene s;
    PuzzleData& model = s.Play(kFourByFour);
    s.board->ToggleNotes();
    s.Enter(0, 1, 3);
    s.TapNumber(1);
    EXPECT_EQ(s.ShownNotes(0, 1), (std::vector<int>{1, 3}));  // each digit in its own slot
    // Digit n sits in slot n - 1, so the 3 is found in slot 2 whatever order the notes were
    // entered in.
    EXPECT_EQ(s.Cell(0, 1).noteTextObjs[2]->Child(0).GetComponent<Label>()->text, "3");
    s.TapNumber(3);
    EXPECT_EQ(s.ShownNotes(0, 1), (std::vector<int>{1}));
    // Adding a note sounds like placing a number, and taking one away sounds like erasing.
    EXPECT_EQ(s.Sounds(), (Sounds{"number-placed", "number-placed", "erased"}));

    // A note on a filled cell empties it.
    s.board->ToggleNotes();
    // The number goes in with notes mode off; the mode is then switched on so that the tap on 2
    // makes a note in the filled cell.
    s.Enter(0, 2, 3);
    s.board->ToggleNotes();
    s.TapNumber(2);
    EXPECT_EQ(model.GetCellType(0, 2), CellType::Blank);
    EXPECT_EQ(s.Cell(0, 2).numberText->text, "");
    EXPECT_EQ(s.ShownNotes(0, 2), (std::vector<int>{2}));
    // Two undos take back the note, then the number.
    s.board->Undo();
    // Emptying the cell and adding the note form one undo group: the first undo drops the 2 and
    // brings back the 3, and the second removes the 3. Were they two groups, the 3 would still be
    // there now.
    s.board->Undo();
    EXPECT_EQ(s.ShownNotes(0, 2), (std::vector<int>{}));
    EXPECT_EQ(s.Cell(0, 2).Number(), -1);
}

// The player starts with a single hint, so the amount shows whether a refused hint was charged: it
// stays 1 on the clue and falls to 0 with the first hint that is placed.
TEST(PuzzleBoardPlay, EraseAndHintLeaveCluesAndHintsAlone) {
    BoardScene s(1);
    PuzzleData& model = s.Play(kFourByFour);
    s.TapCell(0, 0);  // a clue
    s.board->Erase();
    s.board->Hint();
    EXPECT_EQ(model.GetNumber(0, 0), 1);
    EXPECT_EQ(s.currency->GetAmount("hints"), 1);
    EXPECT_EQ(s.Sounds(), Sounds{});

    s.TapCell(1, 0);
    s.board->Hint();
    EXPECT_EQ(model.GetCellType(1, 0), CellType::Hint);
    EXPECT_EQ(s.Cell(1, 0).numberText->text, "3");
    EXPECT_EQ(s.TextColor(1, 0), LightColor(Id::HintText));
    EXPECT_EQ(s.currency->GetAmount("hints"), 0);
    EXPECT_EQ(s.Sounds(), Sounds{"hint-placed"});

    s.ClearSounds();
    // A cell filled by a hint is as fixed as a clue: erasing, another hint and a different number
    // all leave its 3 in place, in silence.
    s.board->Erase();
    s.board->Hint();
    s.TapNumber(1);
    EXPECT_EQ(model.GetNumber(1, 0), 3);
    EXPECT_EQ(s.Sounds(), Sounds{});

    // With no hint left the payment is refused and the cell stays as it was.
    s.TapCell(1, 2);
    s.board->Hint();
    EXPECT_EQ(model.GetCellType(1, 2), CellType::Blank);
    EXPECT_EQ(s.Sounds(), Sounds{});

    // Erasing a number, and an empty cell, both sound.
    s.Enter(1, 2, 2);
    // The second Erase meets a cell that the first has just emptied, and still plays its sound.
    s.ClearSounds();
    s.board->Erase();
    s.board->Erase();
    EXPECT_EQ(model.GetCellType(1, 2), CellType::Blank);
    EXPECT_EQ(s.Cell(1, 2).numberText->text, "");
    EXPECT_EQ(s.Sounds(), (Sounds{"erased", "erased"}));
}

// A number's button hides once the number stands on the board as often as the board is wide, here
// four times, and returns when one of them goes.
TEST(PuzzleBoardPlay, ACompleteNumbersButtonHidesAndTakesNoTaps) {
    BoardScene s;
    PuzzleData& model = s.Play(kFourByFour);
    EXPECT_TRUE(BoardScene::IsHidden(s.Number(4)));  // the four clues already show every 4
    for (int n = 1; n <= 3; ++n) EXPECT_FALSE(BoardScene::IsHidden(s.Number(n)));
    s.TapCell(0, 1);
    // The tap on the hidden button's number must leave the selected blank empty and make no sound.
    s.TapNumber(4);
    EXPECT_EQ(model.GetCellType(0, 1), CellType::Blank);
    EXPECT_EQ(s.Sounds(), Sounds{});

    s.Enter(1, 2, 1);
    // Two 1s are clues, at (0, 0) and (3, 3), so these two entries make four. Enter leaves (2, 1)
    // selected, which is the cell that Erase then empties, bringing the count down to three.
    s.Enter(2, 1, 1);
    EXPECT_TRUE(BoardScene::IsHidden(s.Number(1)));
    s.board->Erase();
    EXPECT_FALSE(BoardScene::IsHidden(s.Number(1)));
    s.board->Undo();
    EXPECT_TRUE(BoardScene::IsHidden(s.Number(1)));

    // A wrong number counts towards its own button.
    s.Enter(0, 1, 3);
    // The 3 at (0, 1) is wrong, as a 2 belongs there; the one at (3, 1) is the fourth and hides
    // the button although the place for a 3 at (0, 2) is still blank.
    s.Enter(1, 0, 3);
    s.Enter(2, 3, 3);
    EXPECT_FALSE(BoardScene::IsHidden(s.Number(3)));
    s.Enter(3, 1, 3);
    EXPECT_TRUE(BoardScene::IsHidden(s.Number(3)));

    // With the setting off every button shows after the rebuild.
    s.game->SetGameSetting("numbers", false);
    for (int n = 1; n <= 4; ++n) EXPECT_FALSE(BoardScene::IsHidden(s.Number(n))) << n;
    s.Enter(0, 2, 2);
    // The 3 still stands four times, but with the setting off a further move must not hide its
    // button again.
    EXPECT_FALSE(BoardScene::IsHidden(s.Number(3)));
}

TEST(PuzzleBoardPlay, TheLastRightNumberCompletesTheGameOnce) {
    BoardScene s;
    PuzzleData& model = s.Play(kFourByFour);
    const int hints = s.currency->GetAmount("hints");
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            if (model.GetCellType(row, col) == CellType::Blank) {
                // Checked before each entry, so a game that ended before its last blank was filled
                // would stop the test here.
                ASSERT_EQ(s.game->ActivePuzzleData(), &model);
                s.Enter(row, col, model.GetCorrectNumber(row, col));
            }
    // The game has ended by the time Enter returns, while a direct SetNumber, as in the tests
    // below, leaves it active until the next Frame.
    EXPECT_EQ(s.game->ActivePuzzleData(), nullptr);
    EXPECT_EQ(s.game->GetPuzzleGroup("easy")->PuzzlesCompleted, 1);
    EXPECT_EQ(s.currency->GetAmount("hints"), hints + 1);
    const Sounds played = s.Sounds();
    // An assertion rather than an expectation, because size() - 2 would wrap around on a shorter
    // list and read outside it.
    ASSERT_GE(played.size(), 2u);
    // The solved board is noticed within the move, before the move plays its own sound, so the
    // completion sound comes first.
    EXPECT_EQ(played[played.size() - 2], "puzzle-complete");
    EXPECT_EQ(played.back(), "number-placed");
    for (int n = 1; n <= 4; ++n) EXPECT_TRUE(BoardScene::IsHidden(s.Number(n)));

    // The finished puzzle stays on the board; rebuilding it completes nothing again.
    s.ClearSounds();
    LogCapture log;
    s.themes->SetActiveTheme(1);
    s.game->SetGameSetting("mistakes", false);
    s.board->Undo();
    // Undo has selected the cell it emptied, so this puts the right number back and solves the
    // board a second time. The game no longer has an active puzzle, so there is no completion
    // sound, no second count and no further hint.
    s.board->SetNumber(
        model.GetCorrectNumber(s.board->SelectedCellRow(), s.board->SelectedCellCol()));
    EXPECT_EQ(s.board->ActivePuzzleData(), &model);
    EXPECT_EQ(s.game->GetPuzzleGroup("easy")->PuzzlesCompleted, 1);
    EXPECT_EQ(s.currency->GetAmount("hints"), hints + 1);
    EXPECT_EQ(s.Sounds(), (Sounds{"erased", "number-placed"}));
    EXPECT_TRUE(log.Messages().empty());
}

// Fills every blank but the last; returns the last blank, selected.
PuzzleData::CellPosition FillAllButOne(BoardScene& s, PuzzleData& model) {
    // The filling runs one blank behind the search: when a blank is found, the one before it is
    // entered, and a row of -1 means there is none yet. In the 4 × 4 puzzle this fills seven
    // blanks and returns (3, 2). The puzzle needs at least one blank, or the tap below would go to
    // (-1, -1).
    PuzzleData::CellPosition last{-1, -1};
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            if (model.GetCellType(row, col) == CellType::Blank) {
                if (last.row >= 0)
                    s.Enter(last.row, last.col, model.GetCorrectNumber(last.row, last.col));
                last = {row, col};
            }
    s.TapCell(last.row, last.col);
    s.ClearSounds();
    return last;
}

TEST(PuzzleBoardPlay, TheSolvingMoveEndsWholeAndTheGameCompletesAtTheEndOfTheFrame) {
    BoardScene s;
    PuzzleData& model = s.Play(kFourByFour);
    const auto last = FillAllButOne(s, model);
    // Taken before the last move, so that the move can be shown to add exactly one undo group.
    const size_t groups = model.undoStack.size();
    // Called on the board directly, so no frame passes before the checks that follow.
    s.board->SetNumber(model.GetCorrectNumber(last.row, last.col));
    // The move is finished on the game it belongs to before that game ends.
    EXPECT_EQ(s.game->ActivePuzzleData(), &model);
    EXPECT_FALSE(model.logUndos);
    EXPECT_EQ(model.undoStack.size(), groups + 1);
    EXPECT_EQ(s.Cell(last.row, last.col).numberText->text,
              std::to_string(model.GetCorrectNumber(last.row, last.col)));
    // Both sounds have played although the group's count is still 0: the sound belongs to the
    // move, the end of the game to the frame.
    EXPECT_EQ(s.Sounds(), (Sounds{"puzzle-complete", "number-placed"}));
    EXPECT_EQ(s.game->GetPuzzleGroup("easy")->PuzzlesCompleted, 0);
    s.Frame();
    EXPECT_EQ(s.game->ActivePuzzleData(), nullptr);
    EXPECT_EQ(s.game->GetPuzzleGroup("easy")->PuzzlesCompleted, 1);
    EXPECT_EQ(s.board->ActivePuzzleData(), &model);
}

TEST(PuzzleBoardPlay, ASolvedBoardUndoneInTheSameFrameCompletesNothing) {
    BoardScene s;
    PuzzleData& model = s.Play(kFourByFour);
    const auto last = FillAllButOne(s, model);
    const int number = model.GetCorrectNumber(last.row, last.col);
    s.board->SetNumber(number);
    // The undo arrives before the frame ends, so the completion noted by the move must not go
    // through on a board that is no longer solved.
    s.board->Undo();
    s.Frame();
    EXPECT_EQ(s.game->ActivePuzzleData(), &model);
    EXPECT_EQ(s.game->GetPuzzleGroup("easy")->PuzzlesCompleted, 0);
    // Solved again, it completes once.
    s.board->SetNumber(number);
    // No tap is needed first, since the undo left the emptied cell selected. The second frame
    // would expose a completion carried out twice.
    s.Frame();
    s.Frame();
    EXPECT_EQ(s.game->ActivePuzzleData(), nullptr);
    EXPECT_EQ(s.game->GetPuzzleGroup("easy")->PuzzlesCompleted, 1);
}

TEST(PuzzleBoardPlay, OnlyARebuildForASettingOrAThemeIsBracketedByTheRebuildEvents) {
    BoardScene s;
    std::vector<std::string> events;
    const Subscription begin =
        s.board->OnRebuildBegin.Subscribe([&] { events.push_back("begin"); });
    const Subscription end = s.board->OnRebuildEnd.Subscribe([&] { events.push_back("end"); });
    s.game->SetGameSetting("notes", false);  // nothing on the board yet: no rebuild
    EXPECT_TRUE(events.empty());
    PuzzleData& model = s.Play(kFourByFour);
    s.Enter(0, 1, 3);
    // Neither the first build by Play nor a move counts as a rebuild, so no event has come yet.
    EXPECT_TRUE(events.empty());
    // Between the two the wrong number is drawn again (and counted, unless suppressed).
    const Subscription drawn = s.board->OnRebuildEnd.Subscribe(
        [&] { events.push_back(std::to_string(PuzzleBoardCell::Mistake)); });
    // The 3 at (0, 1) is wrong and was counted as 1 when placed. This rebuild draws it again and
    // makes it 2; the theme's rebuild is the third drawing, which leaves the count at 2 and shows
    // the panel. The handler added last runs last, so each count follows its "end".
    s.game->SetGameSetting("numbers", false);
    s.themes->SetActiveTheme(1);
    // The third drawing is the limit: it shows the panel instead of counting.
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "end", "2", "begin", "end", "2"}));
    EXPECT_EQ(s.host->panelShowings, 1);
    EXPECT_EQ(s.board->ActivePuzzleData(), &model);
}

TEST(PuzzleBoardPlay, SetNumberRefusesWithoutASelectionOrOutsideTheNumbers) {
    BoardScene s;
    LogCapture log;
    // With no puzzle there is no selected cell; the call must log its message and return.
    s.board->SetNumber(1);  // nothing built yet
    EXPECT_TRUE(log.Contains("[PuzzleBoard] SetNumber(int number) : Could not set number."));
    PuzzleData& model = s.Play(kFourByFour);
    s.TapCell(1, 2);
    // The bounds depend on the board's size. On this 4 × 4 board 0 and 5 lie just outside them,
    // and -1 is the value used for an empty cell.
    for (int number : {0, 5, -1}) {
        s.board->SetNumber(number);
        EXPECT_TRUE(log.Contains(
            "[PuzzleBoard] SetNumber(int number) : The given number is out of bounds for the "
            "board, number: " +
            std::to_string(number) + ", bounds:[1,4]"));
    }
    EXPECT_EQ(model.GetCellType(1, 2), CellType::Blank);
    // Neither selecting a cell nor a refused number leaves anything to undo.
    EXPECT_TRUE(model.undoStack.empty());
    EXPECT_EQ(s.Sounds(), Sounds{});
}

}  // namespace
}  // namespace Fenwold::Sudoku::Testing
