#include "board/board_theme.h"

#include <algorithm>
#include <string>

#include "ui/theme_manager.h"

namespace Fenwold::Sudoku {

const std::vector<BoardThemeColor>& BoardThemeColors() {
    namespace Id = BoardThemeIds;
    // Light: white paper, slate clues, blue entries. Dark: charcoal, pale clues, sky blue.
    // Selection steps from the faint row/column/box tint to the strong selected colour.
    static const std::vector<BoardThemeColor> colors = {
        {Id::CellBackground, Color::FromBytes(255, 255, 255), Color::FromBytes(30, 34, 40)},
        // Dark: each step clearly apart from the one before (the band against plain cells
        // too), and every one above a hovered cell's shade.
        {Id::CellSelected, Color::FromBytes(187, 222, 251), Color::FromBytes(40, 94, 152)},
        {Id::CellRelated, Color::FromBytes(226, 235, 243), Color::FromBytes(48, 58, 74)},
        {Id::CellSameNumber, Color::FromBytes(195, 215, 234), Color::FromBytes(66, 88, 120)},
        {Id::ClueText, Color::FromBytes(52, 72, 97), Color::FromBytes(232, 236, 242)},
        {Id::PlacedText, Color::FromBytes(37, 70, 150), Color::FromBytes(180, 212, 255)},
        {Id::HintText, Color::FromBytes(27, 94, 32), Color::FromBytes(170, 235, 180)},
        {Id::IncorrectText, Color::FromBytes(176, 24, 24), Color::FromBytes(255, 190, 190)},
        {Id::NoteText, Color::FromBytes(78, 90, 104), Color::FromBytes(222, 228, 236)},
        // Amber in both, apart from the selection's blues: a deep one under a white digit on
        // white paper, a bright one under a dark digit on charcoal.
        {Id::NoteMark, Color::FromBytes(170, 72, 0), Color::FromBytes(255, 193, 7)},
        {Id::NoteMarkedText, Color::FromBytes(255, 255, 255), Color::FromBytes(30, 34, 40)},
        {Id::CellFrame, Color::FromBytes(21, 56, 120), Color::FromBytes(240, 244, 250)},
        {Id::BoxLine, Color::FromBytes(52, 72, 97), Color::FromBytes(169, 180, 194)},
        {Id::GridLine, Color::FromBytes(191, 198, 212), Color::FromBytes(62, 70, 80)},
        {Id::NumberButtonBackground, Color::FromBytes(234, 238, 244), Color::FromBytes(42, 49, 58)},
        {Id::NumberButtonText, Color::FromBytes(50, 90, 175), Color::FromBytes(127, 178, 255)},
    };
    return colors;
}

const BoardThemeColor* FindBoardThemeColor(std::string_view itemId) {
    const auto& colors = BoardThemeColors();
    const auto it = std::find_if(colors.begin(), colors.end(),
                                 [itemId](const BoardThemeColor& c) { return c.itemId == itemId; });
    return it == colors.end() ? nullptr : &*it;
}

void RegisterBoardThemeColors(ThemeManager& themes, size_t darkTheme) {
    for (Theme& theme : themes.themes)
        if (theme.themeColors.size() < themes.itemIds.size())
            theme.themeColors.resize(themes.itemIds.size(), Color::White());
    for (const BoardThemeColor& item : BoardThemeColors()) {
        const std::string id(item.itemId);
        if (std::find(themes.itemIds.begin(), themes.itemIds.end(), id) != themes.itemIds.end())
            continue;
        themes.itemIds.push_back(id);
        for (size_t i = 0; i < themes.themes.size(); ++i)
            themes.themes[i].themeColors.push_back(i == darkTheme ? item.dark : item.light);
    }
}

}  // namespace Fenwold::Sudoku
