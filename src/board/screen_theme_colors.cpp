/*
 * Keeps one table of interface colours, a light and a dark value for each item id. A caller either
 * looks up a single colour by id or appends the table to a theme manager, where an id and its
 * colours share an index.
 */
#include "board/screen_theme_colors.h"

#include "ui/theme_manager.h"

namespace Fenwold::Sudoku {

namespace {
// Alpha defaults to 255, opaque; of the table's rows only Overlay passes its own, 150 of 255 being
// about 59 %.
constexpr Color Rgb(int r, int g, int b, int a = 255) { return Color::FromBytes(r, g, b, a); }
}  // namespace

const std::vector<ThemeItemColors>& ScreenThemeColors() {
    using namespace ScreenColor;
    static const std::vector<ThemeItemColors> items = {
        {Background, Rgb(244, 246, 251), Rgb(18, 22, 31)},
        {Surface, Rgb(255, 255, 255), Rgb(28, 34, 48)},
        {SurfaceAlt, Rgb(232, 237, 246), Rgb(38, 46, 64)},
        {Text, Rgb(30, 37, 51), Rgb(232, 236, 244)},
        {TextMuted, Rgb(92, 102, 120), Rgb(150, 160, 180)},
        {Accent, Rgb(45, 90, 200), Rgb(122, 162, 255)},
        {AccentText, Rgb(255, 255, 255), Rgb(14, 20, 34)},
        {AccentSoft, Rgb(220, 230, 251), Rgb(36, 50, 79)},
        {Overlay, Rgb(15, 20, 30, 150), Rgb(0, 0, 0, 170)},
        {Divider, Rgb(221, 226, 236), Rgb(44, 52, 70)},
        {Gold, Rgb(242, 177, 52), Rgb(242, 177, 52)},
        {GoldText, Rgb(58, 42, 0), Rgb(42, 30, 0)},
        {Danger, Rgb(196, 48, 43), Rgb(255, 107, 102)},
        {SwitchOn, Rgb(45, 90, 200), Rgb(122, 162, 255)},
        {SwitchOff, Rgb(197, 204, 217), Rgb(58, 67, 86)},
        {SwitchKnob, Rgb(255, 255, 255), Rgb(244, 246, 251)},
        {SwitchText, Rgb(255, 255, 255), Rgb(14, 20, 34)},
    };
    return items;
}

Color ScreenThemeColor(const std::string& id, bool dark) {
    for (const ThemeItemColors& item : ScreenThemeColors())
        if (item.id == id) return dark ? item.dark : item.light;
    return Color::White();
}

void AddScreenThemeColors(ThemeManager& themes, const std::vector<ThemeItemColors>& items) {
    // The append loop indexes themes 0 and 1 directly, so both must exist first: an empty manager
    // gains two here, a manager with one theme gains the dark.
    if (themes.themes.empty()) themes.themes.push_back({"Light", true, {}});
    if (themes.themes.size() < 2) themes.themes.push_back({"Dark", false, {}});
    // Colours line up with item ids; a theme that is short of them is padded first.
    for (Theme& theme : themes.themes)
        if (theme.themeColors.size() < themes.itemIds.size())
            theme.themeColors.resize(themes.itemIds.size(), Color::White());
    // With 5 ids and 5 colours per theme, the first item takes index 5 everywhere. Duplicates are
    // not looked for, so call this once per manager. Themes past the second take the light colour.
    for (const ThemeItemColors& item : items) {
        themes.itemIds.push_back(item.id);
        themes.themes[0].themeColors.push_back(item.light);
        themes.themes[1].themeColors.push_back(item.dark);
        for (size_t i = 2; i < themes.themes.size(); ++i)
            themes.themes[i].themeColors.push_back(item.light);
    }
}

}  // namespace Fenwold::Sudoku
