/*
 * Puts a hidden tick on each theme card, then shows the one whose index equals the active theme's,
 * at start and again on every theme change.
 */
#include "glue/theme_choice_mark.h"

#include "board/layout_kit.h"
#include "board/screen_theme_colors.h"
#include "engine/scene_object.h"
#include "engine/ui/button.h"
#include "ui/theme_manager.h"

namespace Fenwold::Sudoku {

void ThemeChoiceMark::AddMarks(const std::vector<Button*>& cards) {
    for (Button* card : cards) {
        if (!card) continue;
        Image& tick = Layout::Shape(card->Object(), "ActiveMark", {{1, 0}, {-18, 18}, {60, 60}},
                                    ScreenColor::Accent, ImageShape::Circle);
        tick.tapTarget = false;
        Layout::FillText(tick.Object(), "Tick", "✓", 38, ScreenColor::AccentText);
        tick.Object().SetActive(false);
        marks.push_back(&tick.Object());
    }
}

void ThemeChoiceMark::OnStart() {
    if (ThemeManager* themes = ThemeManager::Instance())
        themeChanged = themes->OnThemeChanged.Subscribe([this] { Show(); });
    // The subscription reports only later changes, so the present theme is marked here.
    Show();
}

void ThemeChoiceMark::Show() const {
    const ThemeManager* themes = ThemeManager::Instance();
    // Without a theme manager -1 matches no index, and all ticks are hidden.
    const int active = themes ? themes->ActiveThemeIndex() : -1;
    for (size_t i = 0; i < marks.size(); ++i) marks[i]->SetActive(static_cast<int>(i) == active);
}

}  // namespace Fenwold::Sudoku
