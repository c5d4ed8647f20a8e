#pragma once
// The colour items of the screens, popups and panels, with a light and a dark palette.
// The scene appends them to the theme manager's items and themes (AddScreenThemeColors),
// next to the board's own items.

#include <string>
#include <vector>

#include "engine/ui/color.h"

namespace Fenwold {
class ThemeManager;
}

namespace Fenwold::Sudoku {

// Item ids of the interface outside the board.
namespace ScreenColor {
inline constexpr const char* Background = "screen_background";
inline constexpr const char* Surface = "screen_surface";         // cards and popup panels
inline constexpr const char* SurfaceAlt = "screen_surface_alt";  // secondary buttons, rows
inline constexpr const char* Text = "screen_text";
inline constexpr const char* TextMuted = "screen_text_muted";
inline constexpr const char* Accent = "screen_accent";           // primary buttons
inline constexpr const char* AccentText = "screen_accent_text";  // text on the accent
inline constexpr const char* AccentSoft = "screen_accent_soft";  // tinted pills and tiles
inline constexpr const char* Overlay = "screen_overlay";         // dims what lies behind a popup
inline constexpr const char* Divider = "screen_divider";
inline constexpr const char* Gold = "screen_gold";  // new-best mark, hint pill
inline constexpr const char* GoldText = "screen_gold_text";
inline constexpr const char* Danger = "screen_danger";  // mistakes counter
inline constexpr const char* SwitchOn = "screen_switch_on";
inline constexpr const char* SwitchOff = "screen_switch_off";
inline constexpr const char* SwitchKnob = "screen_switch_knob";
inline constexpr const char* SwitchText = "screen_switch_text";
}  // namespace ScreenColor

struct ThemeItemColors {
    std::string id;
    Color light;
    Color dark;
};

// Every item id above with its two colours.
const std::vector<ThemeItemColors>& ScreenThemeColors();

// The item's colour in the light (or dark) palette; opaque white for an id not listed.
Color ScreenThemeColor(const std::string& id, bool dark = false);

// Appends the items to the manager's ids and their colours to its first two themes, the light
// one (made, marked default, when missing) and the dark one (made when missing).
void AddScreenThemeColors(ThemeManager& themes,
                          const std::vector<ThemeItemColors>& items = ScreenThemeColors());

}  // namespace Fenwold::Sudoku
