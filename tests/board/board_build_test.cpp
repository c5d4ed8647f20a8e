// Building the board: lookup tags, click data, lines, layout, the first selection, the
// selection display, and rebuilds on setting and theme changes that reuse pooled views.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "board_scene.h"
#include "engine/ui/grid_layout.h"

namespace Fenwold::Sudoku::Testing {
namespace {

namespace Id = BoardThemeIds;
using CellPosition = PuzzleData::CellPosition;

// A cell's tag is row * 9 + col + 1, so (0, 0) is "1", (3, 7) is "35" and (8, 8) is "81". Number n
// is tagged 100 + n, up to "109". The end-to-end tests tap by these tags and read the saved game
// at index tag - 1, so a change in the numbering breaks them too.
TEST(PuzzleBoardBuild, TagsCellsRowMajorAndNumberButtonsFromOneHundredAndOne) {
    BoardScene s;
    s.Play(NineByNineText());
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 9; ++col) {
            const std::string tag = std::to_string(row * 9 + col + 1);
            ASSERT_EQ(s.scene.FindByTag(tag), &s.Cell(row, col).Object()) << tag;
            // any_cast throws std::bad_any_cast when Data holds another type, so this checks the
            // type of the click data as well as its value.
            EXPECT_EQ(std::any_cast<CellPosition>(s.Cell(row, col).Data), (CellPosition{row, col}));
        }
    }
    ASSERT_EQ(s.board->NumberButtons().size(), 9u);
    for (int n = 1; n <= 9; ++n) {
        EXPECT_EQ(s.scene.FindByTag(std::to_string(100 + n)), &s.Number(n).Object());
        EXPECT_EQ(std::any_cast<int>(s.Number(n).Data), n);
        EXPECT_EQ(s.Number(n).numberText->text, std::to_string(n));
    }
    // The first tags past each range: the cells end at 9 * 9 = 81 and the number buttons at 100 +
    // 9 = 109.
    EXPECT_EQ(s.scene.FindByTag("82"), nullptr);
    EXPECT_EQ(s.scene.FindByTag("110"), nullptr);
}

// The expected values follow one rule. A cell draws its own left and top edges, thick where its
// column or row divides by 3 and thin elsewhere; a right or bottom line appears just in the last
// column or row, where no neighbour would draw it. An edge between two cells therefore comes from
// one of them.
TEST(PuzzleBoardBuild, ThickLinesMarkBoxEdgesAndTheFrameThinLinesTheRest) {
    BoardScene s;
    s.Play(NineByNineText());
    struct Case {
        int row, col;
        bool left, right, top, bottom, gridLeft, gridTop;
    };
    // Take (6, 8): 6 % 3 = 0 gives the thick top line and no thin one, 8 % 3 = 2 gives the thin
    // left line, and column 8 being the last adds the right border.
    const Case cases[] = {
        {0, 0, true, false, true, false, false, false},  // top-left corner of the frame
        {0, 1, false, false, true, false, true, false},  // inside the first box, top edge
        {1, 3, true, false, false, false, false, true},  // left edge of the middle box
        {4, 4, false, false, false, false, true, true},  // centre of the board
        {6, 8, false, true, true, false, true, false},   // right frame at a box's top
        {8, 8, false, true, false, true, true, true},    // bottom-right corner
    };
    for (const Case& c : cases) {
        const PuzzleBoardCell& cell = s.Cell(c.row, c.col);
        SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.col));
        EXPECT_EQ(cell.leftBorder->Object().ActiveSelf(), c.left);
        EXPECT_EQ(cell.rightBorder->Object().ActiveSelf(), c.right);
        EXPECT_EQ(cell.topBorder->Object().ActiveSelf(), c.top);
        EXPECT_EQ(cell.bottomBorder->Object().ActiveSelf(), c.bottom);
        EXPECT_EQ(cell.leftGridLine->Object().ActiveSelf(), c.gridLeft);
        EXPECT_EQ(cell.topGridLine->Object().ActiveSelf(), c.gridTop);
    }
}

// The step comes from the width alone and is then expected for heights too, which is what makes
// the cells square.
TEST(PuzzleBoardBuild, CellsFillTheGridSquareAndInOrder) {
    BoardScene s;
    s.Play(NineByNineText());
    ApplyLayout(s.scene);
    const Rect grid = RectOf(s.area.cellContainer->Object()).CanvasBounds();
    const float step = grid.width / 9;
    EXPECT_FLOAT_EQ(s.area.cellContainer->cellSize.x, step);
    // The corners alone would not notice rows and columns being swapped; (3, 7) does, as it must
    // lie 7 steps across and 3 steps down.
    for (const auto& [row, col] : {CellPosition{0, 0}, CellPosition{3, 7}, CellPosition{8, 8}}) {
        const Rect bounds = RectOf(s.Cell(row, col).Object()).CanvasBounds();
        EXPECT_NEAR(bounds.x, grid.x + static_cast<float>(col) * step, 0.01f);
        EXPECT_NEAR(bounds.y, grid.y + static_cast<float>(row) * step, 0.01f);
        EXPECT_NEAR(bounds.width, step, 0.01f);
        EXPECT_NEAR(bounds.height, step, 0.01f);
    }
    // Notes form a box-shaped grid inside the padded cell template.
    const GridLayout& notes = *s.Cell(0, 0).notesContainer;
    EXPECT_FLOAT_EQ(notes.cellSize.x, (kCellTemplateSize - 12) / 3);
    EXPECT_EQ(notes.columns, 3);
}

// Every cell's background by the rule: the selected row, column and box tinted, the
// selected cell strongest, and every cell showing the selected number highlighted.
void ExpectSelectionDisplay(const BoardScene& s, int row, int col) {
    // The rule is worked out here from the model alone, apart from the board's own code. The
    // assignments run from weakest to strongest and the last one that applies wins, so a selected
    // cell that holds a number is expected in the same-number colour, not the selected one.
    const PuzzleData& model = s.Model();
    const int number = model.GetNumber(row, col);
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            std::string_view expected = Id::CellBackground;
            // Integer division gives the box: for (5, 5) it is 5 / 3 = 1 both ways, so rows 3 to 5
            // and columns 3 to 5 are related.
            if (r == row || c == col || (r / 3 == row / 3 && c / 3 == col / 3))
                expected = Id::CellRelated;
            if (r == row && c == col) expected = Id::CellSelected;
            // A number of -1 means the selected cell is empty; without that test, selecting a
            // blank would highlight the other blanks as sharing its number.
            if (number != -1 && model.GetNumber(r, c) == number) expected = Id::CellSameNumber;
            EXPECT_EQ(s.Background(r, c), LightColor(expected)) << r << "," << c;
        }
    }
}

// Play has already selected (0, 0) before the first tap. The test then goes through both kinds of
// selected cell, one with a number and one without, since their backgrounds differ.
TEST(PuzzleBoardBuild, ATapSelectsTheCellAndHighlightsItsNumberEverywhere) {
    BoardScene s;
    const PuzzleData& model = s.Play(NineByNineText());
    EXPECT_EQ(s.board->SelectedCellRow(), 0);
    EXPECT_EQ(s.board->SelectedCellCol(), 0);
    ExpectSelectionDisplay(s, 0, 0);

    ASSERT_EQ(model.GetCellType(4, 2), PuzzleData::CellType::Clue);  // (4 + 4) mod 4 = 0
    s.TapCell(4, 2);
    EXPECT_EQ(s.board->SelectedCellRow(), 4);
    EXPECT_EQ(s.board->SelectedCellCol(), 2);
    ExpectSelectionDisplay(s, 4, 2);
    EXPECT_EQ(s.Background(4, 2), LightColor(Id::CellSameNumber));
    // CeilSelected is a static member holding the selected cell's number as text; the selection of
    // an empty cell further down must reset it to the empty string.
    EXPECT_EQ(PuzzleBoardCell::CeilSelected, std::to_string(model.GetNumber(4, 2)));

    ASSERT_EQ(model.GetCellType(5, 5), PuzzleData::CellType::Blank);
    s.TapCell(5, 5);
    ExpectSelectionDisplay(s, 5, 5);
    EXPECT_EQ(s.Background(5, 5), LightColor(Id::CellSelected));
    EXPECT_EQ(PuzzleBoardCell::CeilSelected, "");

    // The selected cell again, and a cell outside the grid, change nothing.
    s.board->SetCellsSelected(5, 5);
    // Rows run from 0 to 8, so row 9 is the first one outside the grid.
    s.board->SetCellsSelected(9, 0);
    EXPECT_EQ(s.board->SelectedCellRow(), 5);
    EXPECT_EQ(s.board->SelectedCellCol(), 5);
}

// Three rebuilds follow one another: two from settings and one from the theme. Each must draw the
// same puzzle again without adding an object to a pool.
TEST(PuzzleBoardBuild, SettingAndThemeChangesRebuildFromThePoolsAndSelectTheTopLeftCell) {
    BoardScene s;
    PuzzleData& model = s.Play(NineByNineText());
    s.TapCell(5, 5);
    s.board->ToggleNotes();
    s.board->SetNumber(3);
    s.board->SetNumber(7);
    // Captures by reference, so the later call counts the pools as they are after the rebuilds.
    const auto sizes = [&] {
        return std::vector<size_t>{s.board->PlaceholderPool()->PoolObjects().size(),
                                   s.board->CellPool()->PoolObjects().size(),
                                   s.board->NoteTextPool()->PoolObjects().size(),
                                   s.board->NumberButtonPool()->PoolObjects().size()};
    };
    // Counted after the two notes are entered, so the note texts they need are already in their
    // pool. That pool's own size is not fixed here; it just has to stay the same.
    const std::vector<size_t> warm = sizes();
    EXPECT_EQ(warm[0], 81u);
    EXPECT_EQ(warm[1], 81u);
    EXPECT_EQ(warm[3], 9u);

    s.game->SetGameSetting("mistakes", false);
    EXPECT_EQ(s.board->SelectedCellRow(), 0);
    EXPECT_EQ(s.board->SelectedCellCol(), 0);
    // Moves the selection away from the top-left cell first; otherwise the check for row 0 would
    // pass even if no rebuild had happened.
    s.board->SetCellsSelected(2, 2);
    s.game->SetGameSetting("anything", true);  // any notification rebuilds
    EXPECT_EQ(s.board->SelectedCellRow(), 0);
    s.themes->SetActiveTheme(1);
    EXPECT_EQ(sizes(), warm);
    EXPECT_EQ(s.board->ActivePuzzleData(), &model);
    EXPECT_TRUE(s.board->IsNotesOn());  // the mode outlives rebuilds
    // The views went back through the pools, so these notes must have been drawn again from the
    // puzzle's data, on the cell they belong to.
    EXPECT_EQ(s.ShownNotes(5, 5), (std::vector<int>{3, 7}));
    // The dark theme shows at once.
    EXPECT_EQ(s.Background(8, 8), DarkColor(Id::CellBackground));
    // The rebuild selected (0, 0), a clue, so it shows the highlight of its own number, while (8,
    // 8) shares no row, column or box with it and stays plain.
    EXPECT_EQ(s.Background(0, 0), DarkColor(Id::CellSameNumber));
    EXPECT_EQ(s.TextColor(0, 0), DarkColor(Id::ClueText));
    s.Frame();
    EXPECT_EQ(s.Cell(4, 4).leftGridLine->color, DarkColor(Id::GridLine));
}

}  // namespace
}  // namespace Fenwold::Sudoku::Testing
