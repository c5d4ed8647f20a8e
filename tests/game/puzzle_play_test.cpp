/*
 * Plays moves on the 4 × 4 fixture and checks the cells and the undo history they leave behind.
 * BeginUndo and EndUndo gather the items of one action into a single group on undoStack. A bracket
 * in which nothing was recorded adds no group, so an unchanged stack size shows that a move was
 * refused. An item holds what is needed to go back, such as the old number, with -1 for an empty
 * cell. Hints stand outside this history and take the items of their cell out of it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/puzzle_data.h"
#include "puzzle_fixtures.h"

// Board numbers of the 4 × 4 fixture with shift 0 (clues in brackets):
//   [1] 2  3 [4]
//    3 [4] 1  2
//    2  1 [4] 3
//   [4] 3  2 [1]

namespace Fenwold::Sudoku {
namespace {

using Action = PuzzleData::UndoItem::Action;
using Cell = PuzzleData::CellPosition;
using Item = PuzzleData::UndoItem;
using Type = PuzzleData::CellType;

// GoogleTest builds a new fixture object for each test, so every test starts from an unplayed
// board.
class PuzzlePlay : public testing::Test {
protected:
    PuzzleData puzzle = Testing::FourByFour();

    // One bracketed player action, as the board controller makes them.
    template <class F>
    void Act(F&& action) {
        puzzle.BeginUndo();
        action();
        puzzle.EndUndo();
    }
    std::vector<Cell> Undo() {
        std::vector<Cell> changed;
        EXPECT_TRUE(puzzle.UndoLastMove(changed));
        return changed;
    }
    // Runs without a bracket, so it leaves no undo groups of its own. Cells that already hold a
    // number, right or wrong, are skipped, and so are hints.
    void FillCorrectly() {
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                if (puzzle.GetCellType(r, c) == Type::Blank)
                    puzzle.SetPlacedNumber(r, c, puzzle.GetCorrectNumber(r, c));
    }
};

TEST_F(PuzzlePlay, ANewPuzzleIsUnsolvedAndCountsOnlyClues) {
    std::vector<int> counts;
    EXPECT_FALSE(puzzle.CheckBoard(counts));
    // Entry i counts the number i + 1: the clues are two 1s and four 4s.
    EXPECT_EQ(counts, (std::vector<int>{2, 0, 0, 4}));
}

TEST_F(PuzzlePlay, PlacingClassifiesAndRecordsTheOldNumber) {
    Act([&] { EXPECT_TRUE(puzzle.SetPlacedNumber(0, 1, 2)); });
    // The solution here is 3, so the 1 is accepted but classed as Incorrect.
    Act([&] { EXPECT_TRUE(puzzle.SetPlacedNumber(0, 2, 1)); });
    EXPECT_EQ(puzzle.GetCellType(0, 1), Type::Placed);
    EXPECT_EQ(puzzle.GetCellType(0, 2), Type::Incorrect);
    EXPECT_EQ(puzzle.GetNumber(0, 2), 1);

    // The same number again, and any number on a clue: refused, nothing recorded.
    Act([&] {
        EXPECT_FALSE(puzzle.SetPlacedNumber(0, 1, 2));
        EXPECT_FALSE(puzzle.SetPlacedNumber(0, 0, 2));
    });
    EXPECT_EQ(puzzle.undoStack.size(), 2u);
    EXPECT_EQ(puzzle.GetNumber(0, 0), 1);

    Act([&] { EXPECT_TRUE(puzzle.SetPlacedNumber(0, 2, -1)); });
    EXPECT_EQ(puzzle.GetCellType(0, 2), Type::Blank);
    // An item keeps the number that was replaced: 1 for this erasure, and -1 for the first
    // placement, which filled an empty cell.
    EXPECT_EQ(puzzle.undoStack.back(), (PuzzleData::UndoGroup{{Action::NumberChanged, 0, 2, 1}}));
    EXPECT_EQ(puzzle.undoStack.front(), (PuzzleData::UndoGroup{{Action::NumberChanged, 0, 1, -1}}));
}

TEST_F(PuzzlePlay, ANoteOnAFilledCellEmptiesItAndUndoPutsTheNumberBack) {
    Act([&] { puzzle.SetPlacedNumber(1, 0, 2); });
    Act([&] { EXPECT_TRUE(puzzle.ToggleNote(1, 0, 4)); });
    EXPECT_EQ(puzzle.GetCellType(1, 0), Type::Blank);
    EXPECT_EQ(puzzle.GetNotes(1, 0), (std::vector<int>{4}));
    // One toggle makes two items, because the number 2 had to leave the cell for the note. Undo
    // still names the cell once.
    EXPECT_EQ(puzzle.undoStack.back(), (PuzzleData::UndoGroup{{Action::NoteToggled, 1, 0, 4},
                                                              {Action::NumberChanged, 1, 0, 2}}));

    EXPECT_EQ(Undo(), (std::vector<Cell>{{1, 0}}));
    EXPECT_EQ(puzzle.GetNumber(1, 0), 2);
    EXPECT_TRUE(puzzle.GetNotes(1, 0).empty());
}

TEST_F(PuzzlePlay, PlacingOverNotesAndUndoingBringsThemBackReversed) {
    Act([&] { puzzle.ToggleNote(0, 1, 1); });
    Act([&] { puzzle.ToggleNote(0, 1, 2); });
    Act([&] { puzzle.SetPlacedNumber(0, 1, 3); });
    EXPECT_TRUE(puzzle.GetNotes(0, 1).empty());
    // The notes are recorded last first and undo works from the front of the group, so 2 is
    // toggled back before 1 and the list 1, 2 returns as 2, 1.
    EXPECT_EQ(puzzle.undoStack.back(), (PuzzleData::UndoGroup{{Action::NoteToggled, 0, 1, 2},
                                                              {Action::NoteToggled, 0, 1, 1},
                                                              {Action::NumberChanged, 0, 1, -1}}));

    Undo();
    EXPECT_EQ(puzzle.GetCellType(0, 1), Type::Blank);
    EXPECT_EQ(puzzle.GetNotes(0, 1), (std::vector<int>{2, 1}));
}

TEST_F(PuzzlePlay, NotesToggleOnlyOnCellsThatCanChange) {
    std::vector<int> held = puzzle.GetNotes(0, 1);
    // ToggleNote returns whether the note is now on, so false can mean switched off as well as
    // refused. The group size of 3 below tells the two apart: the clue added no item.
    Act([&] {
        EXPECT_TRUE(puzzle.ToggleNote(0, 1, 3));
        EXPECT_TRUE(puzzle.ToggleNote(0, 1, 1));
        EXPECT_FALSE(puzzle.ToggleNote(0, 1, 3));  // off again, still recorded
        EXPECT_FALSE(puzzle.ToggleNote(0, 0, 3));  // clue
    });
    EXPECT_TRUE(held.empty());  // an earlier copy does not follow the cell
    EXPECT_EQ(puzzle.GetNotes(0, 1), (std::vector<int>{1}));
    EXPECT_EQ(puzzle.undoStack.back().size(), 3u);
    EXPECT_TRUE(puzzle.GetNotes(0, 0).empty());

    puzzle.ShowHint(0, 2);
    // A hinted cell takes no notes. The empty bracket adds nothing, so the one group from the
    // earlier toggles remains.
    Act([&] { EXPECT_FALSE(puzzle.ToggleNote(0, 2, 1)); });
    EXPECT_EQ(puzzle.undoStack.size(), 1u);
}

TEST_F(PuzzlePlay, RemoveNoteTouchesOnlyBlankCellsThatHoldTheNote) {
    Act([&] { puzzle.ToggleNote(0, 1, 3); });
    Act([&] { puzzle.SetPlacedNumber(0, 2, 3); });
    Act([&] {
        EXPECT_FALSE(puzzle.RemoveNote(0, 1, 2));  // not there
        EXPECT_FALSE(puzzle.RemoveNote(0, 2, 3));  // filled
        EXPECT_FALSE(puzzle.RemoveNote(0, 0, 1));  // clue
    });
    EXPECT_EQ(puzzle.undoStack.size(), 2u);
    Act([&] { EXPECT_TRUE(puzzle.RemoveNote(0, 1, 3)); });
    EXPECT_TRUE(puzzle.GetNotes(0, 1).empty());
    // Removing a note is recorded as a toggle, the same kind of item as adding one, since a second
    // toggle reverses either.
    EXPECT_EQ(puzzle.undoStack.back(), (PuzzleData::UndoGroup{{Action::NoteToggled, 0, 1, 3}}));
}

TEST_F(PuzzlePlay, ErasingClearsNotesAndPlacedNumbersButNotCluesOrHints) {
    Act([&] { puzzle.ToggleNote(0, 1, 1); });
    Act([&] { puzzle.ToggleNote(0, 1, 4); });
    Act([&] { puzzle.RemoveNumbers(0, 1); });
    EXPECT_TRUE(puzzle.GetNotes(0, 1).empty());
    // The cell held no number, so erasing it records its two notes and no number change.
    EXPECT_EQ(puzzle.undoStack.back(), (PuzzleData::UndoGroup{{Action::NoteToggled, 0, 1, 4},
                                                              {Action::NoteToggled, 0, 1, 1}}));

    Act([&] { puzzle.SetPlacedNumber(0, 2, 1); });
    Act([&] { puzzle.RemoveNumbers(0, 2); });
    EXPECT_EQ(puzzle.GetCellType(0, 2), Type::Blank);
    EXPECT_EQ(puzzle.undoStack.back(), (PuzzleData::UndoGroup{{Action::NumberChanged, 0, 2, 1}}));

    puzzle.ShowHint(1, 0);
    // Taken after the hint, because a hint can itself shrink the stack.
    const size_t groups = puzzle.undoStack.size();
    Act([&] {
        puzzle.RemoveNumbers(1, 0);
        puzzle.RemoveNumbers(0, 0);
    });
    EXPECT_EQ(puzzle.undoStack.size(), groups);  // the empty group was discarded
    EXPECT_EQ(puzzle.GetCellType(1, 0), Type::Hint);
    EXPECT_EQ(puzzle.GetNumber(1, 0), 3);
    EXPECT_EQ(puzzle.GetNumber(0, 0), 1);
}

TEST_F(PuzzlePlay, AHintPurgesTheCellFromEveryGroupAndCannotBeUndone) {
    Act([&] {
        puzzle.SetPlacedNumber(0, 1, 1);
        puzzle.SetPlacedNumber(0, 2, 1);
    });
    Act([&] { puzzle.ToggleNote(0, 1, 4); });  // empties (0, 1) again
    Act([&] { puzzle.ToggleNote(1, 0, 2); });
    Act([&] { puzzle.ToggleNote(0, 1, 3); });

    puzzle.ShowHint(0, 1);
    EXPECT_EQ(puzzle.GetCellType(0, 1), Type::Hint);
    EXPECT_EQ(puzzle.GetNumber(0, 1), 2);
    EXPECT_TRUE(puzzle.GetNotes(0, 1).empty());
    // Of the four groups, the first loses its (0, 1) item and keeps (0, 2), the second and fourth
    // are left empty and go, and the third is untouched.
    ASSERT_EQ(puzzle.undoStack.size(), 2u);
    EXPECT_EQ(puzzle.undoStack[0], (PuzzleData::UndoGroup{{Action::NumberChanged, 0, 2, -1}}));
    EXPECT_EQ(puzzle.undoStack[1], (PuzzleData::UndoGroup{{Action::NoteToggled, 1, 0, 2}}));

    EXPECT_EQ(Undo(), (std::vector<Cell>{{1, 0}}));
    EXPECT_EQ(Undo(), (std::vector<Cell>{{0, 2}}));
    EXPECT_EQ(puzzle.GetCellType(0, 1), Type::Hint);
    EXPECT_EQ(puzzle.GetCellType(0, 2), Type::Blank);
    EXPECT_TRUE(puzzle.GetNotes(1, 0).empty());

    // Clues and hints take no second hint; an already empty group is dropped by the purge.
    puzzle.ShowHint(0, 0);
    puzzle.ShowHint(0, 1);
    EXPECT_EQ(puzzle.GetNumber(0, 0), 1);
    puzzle.BeginUndo();
    puzzle.EndUndo();
    // EndUndo does not store an empty group, so one is put on the stack by hand for the purge to
    // find.
    puzzle.undoStack.emplace_back();
    puzzle.ShowHint(3, 1);
    EXPECT_TRUE(puzzle.undoStack.empty());
}

TEST_F(PuzzlePlay, UndoWithNothingToUndoReportsNoCells) {
    // The stale entry shows that the list is cleared even when there is nothing to undo.
    std::vector<Cell> changed = {{2, 2}};
    EXPECT_FALSE(puzzle.UndoLastMove(changed));
    EXPECT_TRUE(changed.empty());
}

// A placement that also removes its number from the notes of its row, column and box is one
// action: one undo restores every cell and names each once, in the order of its first item.
TEST_F(PuzzlePlay, OneUndoRestoresEveryCellOfTheGroup) {
    Act([&] {
        puzzle.ToggleNote(0, 1, 1);
        puzzle.ToggleNote(0, 2, 2);
        puzzle.ToggleNote(0, 2, 3);
        puzzle.ToggleNote(1, 0, 2);
        puzzle.ToggleNote(2, 1, 2);
        puzzle.ToggleNote(2, 0, 2);
    });
    Act([&] {
        puzzle.SetPlacedNumber(0, 1, 2);
        for (const Cell& peer : std::vector<Cell>{{0, 2}, {2, 1}, {1, 0}, {2, 0}})
            puzzle.RemoveNote(peer.row, peer.col, 2);
    });
    EXPECT_TRUE(puzzle.GetNotes(2, 0).empty());  // not a peer of (0, 1), but the caller asked

    // Cell (0, 1) has two items in this group, its lost note 1 and its number, yet it appears once
    // and first.
    EXPECT_EQ(Undo(), (std::vector<Cell>{{0, 1}, {0, 2}, {2, 1}, {1, 0}, {2, 0}}));
    EXPECT_EQ(puzzle.GetCellType(0, 1), Type::Blank);
    EXPECT_EQ(puzzle.GetNotes(0, 1), (std::vector<int>{1}));
    // Removing 2 left 3 alone, and undo puts 2 back at the end, so 2, 3 returns as 3, 2.
    EXPECT_EQ(puzzle.GetNotes(0, 2), (std::vector<int>{3, 2}));
    EXPECT_EQ(puzzle.GetNotes(1, 0), (std::vector<int>{2}));
    EXPECT_EQ(puzzle.GetNotes(2, 1), (std::vector<int>{2}));
    EXPECT_EQ(puzzle.undoStack.size(), 1u);
    EXPECT_EQ(puzzle.undoStack.back().size(), 6u);
}

TEST_F(PuzzlePlay, AFullBoardWithOneWrongNumberIsNotSolved) {
    FillCorrectly();
    puzzle.SetPlacedNumber(2, 3, 2);  // the solution is 3
    std::vector<int> counts;
    EXPECT_FALSE(puzzle.CheckBoard(counts));
    // Wrong numbers are counted like right ones: the changed cell gives 2 a fifth place and leaves
    // 3 with three.
    EXPECT_EQ(counts, (std::vector<int>{4, 5, 3, 4}));

    puzzle.SetPlacedNumber(2, 3, 3);
    // The list still holds the earlier counts, which must be replaced and not added to.
    EXPECT_TRUE(puzzle.CheckBoard(counts));
    EXPECT_EQ(counts, (std::vector<int>{4, 4, 4, 4}));
}

TEST_F(PuzzlePlay, ABoardSolvedWithHintsIsSolved) {
    puzzle.ShowHint(0, 1);
    puzzle.ShowHint(3, 2);
    // Fills the blanks around the two hints. The hints keep their type and still count toward a
    // solved board.
    FillCorrectly();
    std::vector<int> counts;
    EXPECT_TRUE(puzzle.CheckBoard(counts));
    EXPECT_EQ(counts, (std::vector<int>{4, 4, 4, 4}));
    EXPECT_EQ(puzzle.GetCellType(3, 2), Type::Hint);
}

TEST_F(PuzzlePlay, NothingIsRecordedOutsideABracket) {
    puzzle.ToggleNote(0, 1, 1);
    puzzle.SetPlacedNumber(0, 2, 3);
    // Even an item added directly is dropped while no bracket is open, although the moves above do
    // change the board.
    puzzle.AddUndoItem(Action::NoteToggled, 0, 1, 1);
    EXPECT_TRUE(puzzle.undoStack.empty());
    EXPECT_EQ(puzzle.GetNumber(0, 2), 3);
}

}  // namespace
}  // namespace Fenwold::Sudoku
