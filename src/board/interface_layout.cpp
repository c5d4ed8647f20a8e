/*
 * Builds the interface under one canvas and keeps the results in one InterfaceLayout, from which
 * the screens and the popups are then listed. BuildInterface has to come first, as both lists only
 * read pointers it has stored. The background is created before the screens, and the popups share
 * a container created after them.
 */
#include "board/game_screen.h"
#include "board/game_settings_popup.h"
#include "board/layout_kit.h"
#include "board/main_screen.h"
#include "board/puzzle_complete_popup.h"
#include "board/screen_layouts.h"
#include "board/screen_theme_colors.h"
#include "board/settings_popup.h"
#include "board/stats_screen.h"
#include "engine/ui/rect_transform.h"

namespace Fenwold::Sudoku {

std::vector<Screen*> InterfaceLayout::Screens() const {
    return {main.screen, game.screen, stats.screen};
}

// Pairs each popup with the id it goes by. The mistakes panel isn't among them: BuildGameScreen
// makes it inside the game screen and returns it in that screen's own layout.
std::vector<PopupInfo> InterfaceLayout::PopupInfos() const {
    return {
        {LayoutId::SelectDifficulty, difficultyChoice.popup},
        {LayoutId::SelectTheme, themeChoice.popup},
        {LayoutId::Settings, settings.popup},
        {LayoutId::GameSettings, gameSettings.popup},
        {LayoutId::PuzzleComplete, puzzleComplete.popup},
        {LayoutId::GameExit, exitConfirm.popup},
    };
}

InterfaceLayout BuildInterface(SceneObject& canvas) {
    InterfaceLayout out;
    RectOf(canvas);
    out.background = &CreateFilling(canvas, "Background").Object();
    Layout::AddImage(*out.background, ScreenColor::Background);
    out.main = BuildMainScreen(canvas);
    out.game = BuildGameScreen(canvas);
    out.stats = BuildStatsScreen(canvas);
    SceneObject& popups = CreateFilling(canvas, "Popups").Object();
    out.difficultyChoice = BuildDifficultyChoice(popups);
    out.themeChoice = BuildThemeChoice(popups);
    out.settings = BuildSettingsPopup(popups);
    out.gameSettings = BuildGameSettingsPopup(popups);
    out.puzzleComplete = BuildPuzzleCompletePopup(popups);
    out.exitConfirm = BuildExitConfirm(popups);
    return out;
}

}  // namespace Fenwold::Sudoku
