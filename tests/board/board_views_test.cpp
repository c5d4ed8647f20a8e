// The cell view and the number button on their own, made from their templates.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "board/board_theme.h"
#include "board/board_view_templates.h"
#include "board/number_button.h"
#include "board/puzzle_board_cell.h"
#include "engine/preference_store.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drawable.h"
#include "engine/ui/event_system.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/group_opacity.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "save/save_manager.h"
#include "ui/object_pool.h"
#include "ui/theme_manager.h"

namespace Fenwold::Sudoku::Testing {
namespace {

namespace Id = BoardThemeIds;

// A canvas and an event system and nothing else of the game: views are made straight from their
// templates, so each test drives a cell or a button by its own methods with no board behind it.
struct ViewScene {
    Scene scene;
    // Made from `scene`, so it has to stay declared below it: members are initialised in the order
    // of their declaration.
    SceneObject& canvas = scene.CreateObject("canvas");
    ThemeManager* themes = nullptr;

    explicit ViewScene(bool withThemes = true) {
        canvas.AddComponent<Canvas>();
        EventSystem::Install(scene);
        // Without themes there is no theme manager in the scene at all, nor the preference store
        // and save manager that are set up along with it.
        if (withThemes) {
            scene.SetService<PreferenceStore>(std::make_shared<MemoryPreferenceStore>());
            scene.CreateObject("saves").AddComponent<SaveManager>();
            themes = &scene.CreateObject("themes").AddComponent<ThemeManager>();
            // The tests compare with the light colours, so they rely on "light" being the theme in
            // force when the scene starts.
            themes->themes = {{"light", true, {}}, {"dark", false, {}}};
            RegisterBoardThemeColors(*themes, 1);
        }
        scene.FinishBuild();
        scene.RunFrame(0.016f);
    }
    // Makes a new cell under the canvas at each call, so a test keeps the reference instead of
    // calling again.
    PuzzleBoardCell& Cell() {
        return *PuzzleBoardCellTemplate()(scene, &canvas).GetComponent<PuzzleBoardCell>();
    }
    // Counts the slots that are switched on, whether or not they hold a note.
    int ActiveSlots(const PuzzleBoardCell& cell) const {
        int active = 0;
        for (const SceneObject* slot : cell.noteTextObjs) active += slot->ActiveSelf() ? 1 : 0;
        return active;
    }
};

// The lookup's result is used unchecked, so the id must be one of the board's own colours.
Color Light(std::string_view id) { return FindBoardThemeColor(id)->light; }

TEST(PuzzleBoardCellView, NotesTakeASlotEachAndGoBackToTheirPool) {
    ViewScene v;
    PuzzleBoardCell& cell = v.Cell();
    SceneObject& parked = ObjectPool::CreatePoolContainer(&v.canvas, "parked");
    // The pool starts with two labels, just enough for the two valid notes below, so any extra
    // label taken would show as growth.
    ObjectPool notes(NoteTextTemplate(), 2, &parked);

    cell.SetupNotesContainer(3, 3);
    ASSERT_EQ(cell.noteTextObjs.size(), 9u);
    // In a 3 × 3 box notes run from 1 to 9. 0 and 10 lie just outside at either end and must be
    // ignored without taking a label out of the pool.
    cell.AddNote(0, notes);
    cell.AddNote(10, notes);
    for (const PoolObject* copy : notes.PoolObjects()) EXPECT_TRUE(copy->isInPool);

    // Note n goes to slot n - 1: 5 to index 4, 9 to index 8.
    cell.AddNote(5, notes);
    cell.AddNote(9, notes);
    ASSERT_EQ(cell.noteTextObjs[4]->ChildCount(), 1u);
    EXPECT_EQ(cell.noteTextObjs[4]->Child(0).GetComponent<Label>()->text, "5");
    EXPECT_EQ(cell.noteTextObjs[8]->Child(0).GetComponent<Label>()->text, "9");
    EXPECT_EQ(notes.PoolObjects().size(), 2u);
    // Added again, a note keeps its one label: the pool does not grow.
    cell.AddNote(5, notes);
    EXPECT_EQ(cell.noteTextObjs[4]->ChildCount(), 1u);
    EXPECT_EQ(notes.PoolObjects().size(), 2u);

    // The labels go back to the pool rather than staying in their slots, ready for the next cell
    // that needs one.
    cell.RemoveAllNotes();
    for (const SceneObject* slot : cell.noteTextObjs) EXPECT_EQ(slot->ChildCount(), 0u);
    for (const PoolObject* copy : notes.PoolObjects()) EXPECT_TRUE(copy->isInPool);

    // A smaller box keeps the slots it does not need, switched off.
    cell.SetupNotesContainer(2, 3);
    EXPECT_EQ(cell.noteTextObjs.size(), 9u);
    EXPECT_EQ(v.ActiveSlots(cell), 6);
    // The arguments are rows, then columns. The grid leaves 12 units of the cell free and shares
    // the rest among 3 columns across and 2 rows down, so these slots are taller than they are
    // wide.
    EXPECT_EQ(cell.notesContainer->columns, 3);
    EXPECT_FLOAT_EQ(cell.notesContainer->cellSize.x, (kCellTemplateSize - 12) / 3);
    EXPECT_FLOAT_EQ(cell.notesContainer->cellSize.y, (kCellTemplateSize - 12) / 2);
    cell.SetupNotesContainer(3, 3);
    EXPECT_EQ(v.ActiveSlots(cell), 9);
}

TEST(PuzzleBoardCellView, BoxesOfMoreThanNineCellsShowTheirNotesAsOneTextLaidOutLikeTheBox) {
    ViewScene v;
    PuzzleBoardCell& cell = v.Cell();
    SceneObject& parked = ObjectPool::CreatePoolContainer(&v.canvas, "parked");
    ObjectPool notes(NoteTextTemplate(), 1, &parked);
    ASSERT_NE(cell.notesText, nullptr);
    EXPECT_FALSE(cell.notesText->Object().ActiveSelf());

    // 2 × 5 makes ten notes, one more than the slots serve, so the cell changes over to the single
    // text.
    cell.SetupNotesContainer(2, 5);  // a 10 × 10 board
    EXPECT_TRUE(cell.UsesNotesText());
    EXPECT_TRUE(cell.notesText->Object().ActiveSelf());
    EXPECT_TRUE(cell.noteTextObjs.empty());  // no slot objects at all
    EXPECT_EQ(cell.notesText->text, "");
    // The notes come out of order, 7 twice, with 11 and 0 outside 1 to 10: the text shows 2, 7 and
    // 10 once each, in their places. A number takes up four spaces when blank, with one space
    // between numbers. So 2 follows 4 + 1 spaces for the blank 1 and two more for its own missing
    // digit, seven in all.
    for (int note : {7, 2, 10, 7, 11, 0}) cell.AddNote(note, notes);
    // Two spaces stand for each missing digit; numbers as wide as the widest, "10".
    EXPECT_EQ(cell.notesText->text, "       2               \n       7           10");
    EXPECT_TRUE(notes.PoolObjects().front()->isInPool);  // no label taken
    EXPECT_EQ(notes.PoolObjects().size(), 1u);
    // 3 was never noted, so removing it changes nothing. With 2 gone the first row is five blanks
    // and four gaps, 5 × 4 + 4 = 24 spaces; the row is kept so that 7 and 10 stay in the second
    // line.
    cell.RemoveNote(2);
    cell.RemoveNote(3);
    EXPECT_EQ(cell.notesText->text, std::string(24, ' ') + "\n       7           10");
    // With no notes left the text is empty, not two rows of spaces.
    cell.RemoveAllNotes();
    EXPECT_EQ(cell.notesText->text, "");

    // Back to a 9 × 9 board: slots again, and the text is hidden.
    cell.SetupNotesContainer(3, 3);
    EXPECT_FALSE(cell.UsesNotesText());
    EXPECT_FALSE(cell.notesText->Object().ActiveSelf());
    EXPECT_EQ(v.ActiveSlots(cell), 9);
    cell.AddNote(4, notes);
    EXPECT_EQ(cell.noteTextObjs[3]->ChildCount(), 1u);
}

TEST(PuzzleBoardCellView, NumberAndBackgroundStylesAreIndependent) {
    ViewScene v;
    PuzzleBoardCell& cell = v.Cell();
    cell.SetNumber(4);
    cell.SetTextClue();
    cell.SetSelectedPrimary();
    // CeilSelected is static, one value shared by all cells, and holds the number of the cell last
    // selected as text. This test selects before it reads, so nothing left by another test
    // matters.
    EXPECT_EQ(PuzzleBoardCell::CeilSelected, "4");
    EXPECT_EQ(cell.numberText->color, Light(Id::ClueText));
    EXPECT_EQ(cell.cellBackground->color, Light(Id::CellSelected));
    // One setter for the number and one for the background, with both colours checked after the
    // pair, as neither may undo the other's work.
    cell.SetTextHint();
    cell.SetHighlighted();
    EXPECT_EQ(cell.numberText->color, Light(Id::HintText));
    EXPECT_EQ(cell.cellBackground->color, Light(Id::CellSameNumber));

    cell.SetBlank();
    EXPECT_EQ(cell.Number(), -1);
    EXPECT_EQ(cell.numberText->text, "");
    // Selecting a blank cell overwrites the "4" from before with an empty text, so no stale number
    // stays behind.
    cell.SetSelectedPrimary();
    EXPECT_EQ(PuzzleBoardCell::CeilSelected, "");

    // An id the theme does not know gives white, rather than leaving the colour of the last style
    // in place.
    cell.highlightedColor = "no such item";
    cell.SetHighlighted();
    EXPECT_EQ(cell.cellBackground->color, Color::White());
}

// What the colours say is also said by shape: a wrong number is underlined while it is wrong,
// the selected cell framed until it is unselected, its number's highlight included.
TEST(PuzzleBoardCellView, AWrongNumberAndTheSelectionAreMarkedByShapeAsWellAsColour) {
    ViewScene v;
    PuzzleBoardCell& cell = v.Cell();
    EXPECT_FALSE(cell.HasMark(CellMark::Wrong));
    EXPECT_FALSE(cell.HasMark(CellMark::Selected));
    cell.SetNumber(6);
    cell.SetTextIncorrect();
    EXPECT_TRUE(cell.HasMark(CellMark::Wrong));
    // The number is made wrong again before each setter, so each has to clear the mark by itself.
    // SetBlank comes last and leaves the cell empty for the selection steps below.
    for (void (PuzzleBoardCell::*clears)() :
         {&PuzzleBoardCell::SetTextPlaced, &PuzzleBoardCell::SetTextClue,
          &PuzzleBoardCell::SetTextHint, &PuzzleBoardCell::SetBlank}) {
        cell.SetTextIncorrect();
        (cell.*clears)();
        EXPECT_FALSE(cell.HasMark(CellMark::Wrong));
    }
    cell.SetSelectedPrimary();
    EXPECT_TRUE(cell.HasMark(CellMark::Selected));
    cell.SetHighlighted();  // a selected cell holding a number shows the highlight colour
    EXPECT_TRUE(cell.HasMark(CellMark::Selected));
    cell.SetSelectedSecondary();
    EXPECT_TRUE(cell.HasMark(CellMark::Selected));
    cell.SetUnselected();
    EXPECT_FALSE(cell.HasMark(CellMark::Selected));
    // The marks are drawn in colours of the theme, not white: the wrong number's and the frame's.
    const Image* underline = cell.marks[0]->GetComponent<Image>();
    // The underline's image sits on the mark itself; the frame's colour is on the mark's children,
    // the first of which is looked at here.
    ASSERT_NE(underline, nullptr);
    EXPECT_EQ(underline->color, Light(Id::IncorrectText));
    ASSERT_GT(cell.marks[1]->ChildCount(), 0u);
    EXPECT_EQ(cell.marks[1]->Child(0).GetComponent<Image>()->color, Light(Id::CellFrame));
}

TEST(PuzzleBoardCellView, WithoutAThemeManagerEveryColourIsWhite) {
    // The colour setters must still run when there is no theme manager to ask, and fall back to
    // white.
    ViewScene bare(false);
    PuzzleBoardCell& cell = bare.Cell();
    cell.SetTextPlaced();
    cell.SetSelectedSecondary();
    EXPECT_EQ(cell.numberText->color, Color::White());
    EXPECT_EQ(cell.cellBackground->color, Color::White());
}

TEST(NumberButtonView, AHiddenButtonNeitherShowsNorTakesTaps) {
    ViewScene v;
    SceneObject& object = NumberButtonTemplate()(v.scene, &v.canvas);
    RectOf(object).Place({0, 0}, {100, 100}, {110, 170});
    auto& button = *object.GetComponent<NumberButton>();
    int taps = 0;
    button.OnListItemClicked = [&](int, const std::any&) { ++taps; };
    button.Setup(7);
    // A new button listens to taps only once it has started, which takes a frame.
    v.scene.RunFrame(0.016f);
    EXPECT_EQ(button.numberText->text, "7");

    // The layout is applied first so that the bounds are up to date. Down and up at the same
    // point, handled in one frame, make one tap.
    const auto tap = [&] {
        ApplyLayout(v.scene);
        const Vec2 at = RectOf(object).CanvasBounds().Center();
        v.scene.GetInput().PushPointer({PointerEvent::Kind::Down, at.x, at.y, 0});
        v.scene.GetInput().PushPointer({PointerEvent::Kind::Up, at.x, at.y, 0});
        v.scene.RunFrame(0.016f);
    };
    tap();
    EXPECT_EQ(taps, 1);

    button.SetVisible(false);
    const GroupOpacity& group = *object.GetComponent<GroupOpacity>();
    EXPECT_EQ(group.opacity, 0);
    EXPECT_FALSE(group.interactive);
    tap();
    // Press is called directly here, without the pointer, and is refused as well: the count stays
    // at 1 after both tries.
    EXPECT_FALSE(object.GetComponent<Button>()->Press());
    EXPECT_EQ(taps, 1);

    button.Setup(7);  // shows it again
    tap();
    EXPECT_EQ(taps, 2);
}

}  // namespace
}  // namespace Fenwold::Sudoku::Testing
