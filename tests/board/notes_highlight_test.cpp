// The setting "highlight": while a cell holding a number is selected, that number is marked
// in every cell's notes, on a disc of its own and in a digit colour of its own, in both themes.
//
// The 4 × 4 board (2 × 2 boxes) reads, with clues in brackets:
//   [1] 2  3 [4]
//    3 [4] 1  2
//    2  1 [4] 3
//   [4] 3  2 [1]

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "board_scene.h"
#include "engine/ui/drawable.h"

namespace Fenwold::Sudoku::Testing {
namespace {

namespace Id = BoardThemeIds;
using Marked = std::vector<std::tuple<int, int, int>>;  // row, column, note

// Notes 1, 2 and 4 on (0, 1), 4 on (0, 2), 3 on (1, 0) and 1 and 4 on (2, 1), written into
// the model (the 4 is complete on the board, so its button is gone) and drawn anew.
void WriteNotes(BoardScene& s) {
    for (const auto& [row, col, note] :
         {std::tuple{0, 1, 1}, {0, 1, 2}, {0, 1, 4}, {0, 2, 4}, {1, 0, 3}, {2, 1, 1}, {2, 1, 4}})
        s.Model().ToggleNote(row, col, note);
    s.board->Setup(s.Model());
    s.Frame();
}

// Every note of the board shown on its disc.
Marked MarkedNotes(const BoardScene& s) {
    Marked marked;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            for (int note = 1; note <= 4; ++note)
                if (s.Cell(row, col).IsNoteMarked(note)) marked.emplace_back(row, col, note);
    return marked;
}

const SceneObject& Slot(const BoardScene& s, int row, int col, int note) {
    return *s.Cell(row, col).noteTextObjs.at(static_cast<size_t>(note - 1));
}
Color DiscColor(const BoardScene& s, int row, int col, int note) {
    return Slot(s, row, col, note).GetComponent<Image>()->color;
}
Color DigitColor(const BoardScene& s, int row, int col, int note) {
    return Slot(s, row, col, note).Child(0).GetComponent<Label>()->color;
}

TEST(NotesHighlight, OffByDefaultNoNoteIsMarked) {
    BoardScene s;
    s.Play(kFourByFour);
    WriteNotes(s);
    EXPECT_FALSE(s.game->HighlightNotes());
    s.TapCell(1, 1);  // the clue 4
    EXPECT_EQ(MarkedNotes(s), Marked{});
    EXPECT_EQ(DigitColor(s, 0, 1, 4), LightColor(Id::NoteText));
}

TEST(NotesHighlight, TheSelectedNumberIsMarkedInEveryCellsNotesAndFollowsTheSelection) {
    BoardScene s;
    s.Play(kFourByFour);
    WriteNotes(s);
    // Turned on, the board is built again with (0, 0) selected: its clue 1.
    s.game->SetGameSetting("highlight", true);
    EXPECT_EQ(MarkedNotes(s), (Marked{{0, 1, 1}, {2, 1, 1}}));

    s.TapCell(1, 1);  // the clue 4
    EXPECT_EQ(MarkedNotes(s), (Marked{{0, 1, 4}, {0, 2, 4}, {2, 1, 4}}));
    EXPECT_EQ(DiscColor(s, 0, 1, 4), LightColor(Id::NoteMark));
    EXPECT_EQ(DigitColor(s, 0, 1, 4), LightColor(Id::NoteMarkedText));
    EXPECT_EQ(DigitColor(s, 0, 1, 1), LightColor(Id::NoteText));  // the cell's other notes
    EXPECT_EQ(DigitColor(s, 0, 1, 2), LightColor(Id::NoteText));

    s.TapCell(0, 1);  // a blank cell: nothing to mark
    EXPECT_EQ(MarkedNotes(s), Marked{});
    EXPECT_EQ(DigitColor(s, 0, 1, 4), LightColor(Id::NoteText));

    s.Enter(3, 1, 3);  // a placed number counts as a clue does
    EXPECT_EQ(MarkedNotes(s), (Marked{{1, 0, 3}}));

    s.TapCell(3, 3);  // the clue 1
    EXPECT_EQ(MarkedNotes(s), (Marked{{0, 1, 1}, {2, 1, 1}}));
    // A note taken away takes its mark along; the others keep theirs.
    s.board->RemoveNotes({{0, 1, 1}});
    EXPECT_EQ(MarkedNotes(s), (Marked{{2, 1, 1}}));
    s.board->Undo();  // the note comes back, and the selection goes to its cell
    EXPECT_EQ(s.board->SelectedCellRow(), 0);
    EXPECT_EQ(MarkedNotes(s), Marked{});
    s.TapCell(3, 3);
    EXPECT_EQ(MarkedNotes(s), (Marked{{0, 1, 1}, {2, 1, 1}}));

    s.game->SetGameSetting("highlight", false);
    EXPECT_EQ(MarkedNotes(s), Marked{});
    EXPECT_EQ(DigitColor(s, 0, 1, 1), LightColor(Id::NoteText));
}

TEST(NotesHighlight, TheDarkThemeMarksInItsOwnColours) {
    BoardScene s;
    s.Play(kFourByFour);
    WriteNotes(s);
    s.game->SetGameSetting("highlight", true);
    s.themes->SetActiveTheme(1);
    s.Frame();
    EXPECT_EQ(MarkedNotes(s), (Marked{{0, 1, 1}, {2, 1, 1}}));  // rebuilt, (0, 0) selected
    EXPECT_EQ(DiscColor(s, 2, 1, 1), DarkColor(Id::NoteMark));
    EXPECT_EQ(DigitColor(s, 2, 1, 1), DarkColor(Id::NoteMarkedText));
    EXPECT_EQ(DigitColor(s, 2, 1, 4), DarkColor(Id::NoteText));
    // A marked digit back in the pool comes out plain in the next note that takes it.
    s.board->RemoveNotes({{2, 1, 1}});
    s.board->ToggleNotes();
    s.Enter(1, 0, 2);
    s.Frame();
    EXPECT_EQ(DigitColor(s, 1, 0, 2), DarkColor(Id::NoteText));
    EXPECT_EQ(MarkedNotes(s), Marked{});
}

}  // namespace
}  // namespace Fenwold::Sudoku::Testing
