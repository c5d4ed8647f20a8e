#pragma once
// Builders of the board's views: the cell view, the note digit, the number button, and the
// board area (the board controller with its cell grid and its number row). Sizes are
// canvas units of the 1080 × 1920 portrait canvas, y down. Colours come from the theme
// items of board_theme.h; the colours written here are what shows without a theme manager.

#include "engine/object_template.h"
#include "engine/ui/color.h"
#include "engine/ui/geometry.h"

namespace Fenwold {
class GridLayout;
class SceneObject;
}  // namespace Fenwold

namespace Fenwold::Sudoku {

class PuzzleBoard;
class TeachingHint;

// The cell template's own width and height; the board scales each cell from it.
inline constexpr float kCellTemplateSize = 120;

ObjectTemplate PuzzleBoardCellTemplate();
ObjectTemplate NoteTextTemplate();
ObjectTemplate NumberButtonTemplate();

// Where the board area's two parts sit, from the top of the parent element. The game
// screen's action row (undo, erase, notes, hint) belongs between them.
struct BoardAreaLayout {
    float boardTop = 400;
    float boardWidth = 1020;  // also the height: cells are square
    float numberRowTop = 1650;
    float numberRowHeight = 170;
    float numberSpacing = 8;  // between number buttons
};

// Background of the notes switch in each mode, for PuzzleBoard::noteOnColor/noteOffColor.
inline constexpr Color kNotesOnColor = Color::FromBytes(50, 90, 175);
inline constexpr Color kNotesOffColor = Color::FromBytes(98, 108, 124);

struct BoardArea {
    PuzzleBoard* board = nullptr;                  // on the object "PuzzleBoard"
    GridLayout* cellContainer = nullptr;           // "cells"
    SceneObject* numberButtonContainer = nullptr;  // "numbers"
    TeachingHint* teachingHint = nullptr;          // its marks on "teaching_marks"
};

// Builds the object "PuzzleBoard" filling `parent`, with the cell grid and the number row
// as children, and sets the board's templates, containers and notes-switch colours. The
// scene still sets noteOnOffText and noteOnOffBkgImage and gives the board to the game
// manager.
BoardArea BuildBoardArea(SceneObject& parent, const BoardAreaLayout& layout = {});

}  // namespace Fenwold::Sudoku
