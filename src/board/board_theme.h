#pragma once
// The theme items of the board's views and their colours in the light and the dark theme.
// The scene adds them to the theme manager before the board is first drawn.

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/ui/color.h"

namespace Fenwold {
class ThemeManager;
}

namespace Fenwold::Sudoku {

// Theme item ids of the board's views.
namespace BoardThemeIds {
inline constexpr std::string_view CellBackground = "board_cell_bkg";
inline constexpr std::string_view CellSelected = "board_cell_selected";
inline constexpr std::string_view CellRelated = "board_cell_related";  // row, column, box
inline constexpr std::string_view CellSameNumber = "board_cell_same_number";
inline constexpr std::string_view ClueText = "board_clue_text";
inline constexpr std::string_view PlacedText = "board_placed_text";
inline constexpr std::string_view HintText = "board_hint_text";
inline constexpr std::string_view IncorrectText = "board_incorrect_text";
inline constexpr std::string_view NoteText = "board_note_text";
// A note of the selected number (the setting "highlight"): a disc behind its digit.
inline constexpr std::string_view NoteMark = "board_note_mark";
inline constexpr std::string_view NoteMarkedText = "board_note_marked_text";
inline constexpr std::string_view CellFrame = "board_cell_frame";  // the selected cell's frame
inline constexpr std::string_view BoxLine = "board_box_line";
inline constexpr std::string_view GridLine = "board_grid_line";
inline constexpr std::string_view NumberButtonBackground = "number_button_bkg";
inline constexpr std::string_view NumberButtonText = "number_button_text";
}  // namespace BoardThemeIds

struct BoardThemeColor {
    std::string_view itemId;
    Color light;
    Color dark;
};

// One entry per item id above.
const std::vector<BoardThemeColor>& BoardThemeColors();
// The entry of an item id, or null for an id that is not the board's.
const BoardThemeColor* FindBoardThemeColor(std::string_view itemId);

// Adds every board item the manager does not know yet: its dark colour to the theme at
// darkTheme and its light colour to every other theme, so each theme has a colour for each
// item. Themes shorter than the item list are first padded with white.
void RegisterBoardThemeColors(ThemeManager& themes, size_t darkTheme);

}  // namespace Fenwold::Sudoku
