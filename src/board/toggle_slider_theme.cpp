/*
 * Copies theme colours into a switch's fields and labels, then has the switch redraw itself at its
 * resting end.
 */
#include "board/toggle_slider_theme.h"

#include "board/toggle_slider.h"
#include "engine/ui/drawable.h"

namespace Fenwold::Sudoku {

void ToggleSliderTheme::SetColor(const Color& onColor) {
    // Without a theme manager nothing changes, not even the on colour passed in, so the switch
    // keeps the colours it has.
    if (!toggle || !ThemeManager::Exists()) return;
    const ThemeManager& themes = *ThemeManager::Instance();
    toggle->handleOnColor = onColor;
    themes.GetItemColor(offColorId, toggle->handleOffColor);
    const auto recolor = [&themes](Label* label, const std::string& colorId) {
        if (label && !colorId.empty()) themes.GetItemColor(colorId, label->color);
    };
    recolor(toggle->onText, onTextColorId);
    recolor(toggle->offText, offTextColorId);
    // The labels' opacity and the knob colour come back from the position.
    toggle->SetUI(toggle->IsOn() ? 1.0f : 0.0f);
}

}  // namespace Fenwold::Sudoku
