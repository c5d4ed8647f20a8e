/*
 * Builds the home screen's element tree once and hands back pointers to the parts that other code
 * fills or listens to. Each element is first placed for portrait, measured from the top edge, and
 * then given a landscape place measured from the centre. The elements that move when the continue
 * card is hidden are also listed in the screen's landscapeColumn, which MainScreen::Show reads
 * later.
 */
#include <string>

#include "board/layout_kit.h"
#include "board/main_screen.h"
#include "board/orientation_layout.h"
#include "board/screen_layouts.h"
#include "board/screen_theme_colors.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"

namespace Fenwold::Sudoku {

using namespace Layout;

MainScreenLayout BuildMainScreen(SceneObject& parent) {
    MainScreenLayout out;
    SceneObject& root = CreateFilling(parent, "MainScreen").Object();
    AddImage(root, ScreenColor::Background);
    out.screen = &root.AddComponent<MainScreen>();
    out.screen->id = LayoutId::MainScreen;
    FadeTransitions(*out.screen);

    // The title: six letter tiles, accent and tinted in turn.
    constexpr float tile = 136, tileGap = 18, titleTop = 360;
    const char* letters[] = {"S", "U", "D", "O", "K", "U"};
    for (int i = 0; i < 6; ++i) {
        const bool strong = i % 2 == 0;
        // Subtracting 2.5 centres the six tiles: with a step of 136 + 18 = 154, the first sits at
        // x = -385 and the last at 385.
        const float x = (tile + tileGap) * (static_cast<float>(i) - 2.5f);
        Image& fill = Shape(root, std::string("Tile") + std::to_string(i + 1),
                            Top(titleTop + (strong ? 0 : 14), {tile, tile}, x),
                            strong ? ScreenColor::Accent : ScreenColor::AccentSoft,
                            ImageShape::RoundedRectangle, 30);
        // Called after Shape has placed the tile, because the rectangle it has now is recorded as
        // the portrait one. The y is the tile's centre here, not its top edge, and keeps the same
        // 14-unit step between neighbours.
        PlaceInLandscape(fill.Object(), Middle, {x, strong ? -332.0f : -318.0f}, {tile, tile});
        out.titleLetters[static_cast<size_t>(i)] =
            &FillText(fill.Object(), "Letter", letters[i], 92,
                      strong ? ScreenColor::AccentText : ScreenColor::Accent);
    }

    ButtonParts newGame = RoundButton(root, "NewGameButton", Top(780, {760, 150}),
                                      ScreenColor::Accent, "NEW GAME", ScreenColor::AccentText, 52);
    out.newGameButton = newGame.button;
    out.newGameText = newGame.caption;
    // Landscape: the same column, closer together, in the middle of the screen.
    // Without continue, new game and the round buttons meet halfway over its place (the
    // card and the gap above it: 210 + 14 units).
    constexpr float newGameY = -128, continueY = 66, closeUp = (210 + 14) / 2.0f;
    // The two heights are with and without continue: -128 and -128 + 112 = -16. The round buttons
    // rise by the same 112, from 318 to 206, so the gap left between the groups is 67 units, as it
    // was between the card and the round buttons.
    out.screen->landscapeColumn.push_back(
        {&PlaceInLandscape(newGame.button->Object(), Middle, {0, newGameY}, {760, 150}), newGameY,
         newGameY + closeUp});

    // The continue card: its caption, then the game's difficulty and time.
    ButtonParts resume = RoundButton(root, "ContinueButton", Top(960, {760, 210}),
                                     ScreenColor::SurfaceAlt, {}, {}, 0, 48);
    SceneObject& card = resume.button->Object();
    out.continueButton = resume.button;
    // The card has no entry in landscapeColumn: it is hidden whenever the column closes up, so one
    // height is enough.
    PlaceInLandscape(card, Middle, {0, continueY}, {760, 210});
    out.continueText = &Text(card, "Text", "CONTINUE", Top(26, {700, 64}), 46, ScreenColor::Text);
    out.continueDifficultyText =
        &Text(card, "DifficultyText", "", Top(98, {700, 44}), 34, ScreenColor::TextMuted);
    out.continueTimeText =
        &Text(card, "TimeText", "", Top(146, {700, 44}), 34, ScreenColor::TextMuted);
    // MainScreen::Show switches the whole card through this pointer and fills the two texts, which
    // stay empty until a game is in progress.
    out.screen->continueButton = &card;
    out.screen->continueDifficultyText = out.continueDifficultyText;
    out.screen->continueTimeText = out.continueTimeText;

    // Round icon buttons: statistics, settings, theme.
    constexpr float icon = 160, iconGap = 240, iconTop = 1400;
    ButtonParts stats = CircleButton(root, "StatsButton", Top(iconTop, {icon, icon}, -iconGap),
                                     ScreenColor::SurfaceAlt);
    BarsIcon(stats.button->Object(), 76, ScreenColor::Accent);
    ButtonParts settings =
        CircleButton(root, "SettingsButton", Top(iconTop, {icon, icon}), ScreenColor::SurfaceAlt);
    SlidersIcon(settings.button->Object(), 76, ScreenColor::Accent, ScreenColor::SurfaceAlt);
    ButtonParts theme = CircleButton(root, "ThemeButton", Top(iconTop, {icon, icon}, iconGap),
                                     ScreenColor::SurfaceAlt);
    MoonIcon(theme.button->Object(), 80, ScreenColor::Accent, ScreenColor::SurfaceAlt);
    const float iconY = 318;
    const float roundX[] = {-iconGap, 0, iconGap};
    SceneObject* round[] = {&stats.button->Object(), &settings.button->Object(),
                            &theme.button->Object()};
    // roundX and round are read with the same index, so their entries must stay in the same
    // left-to-right order.
    for (size_t i = 0; i < 3; ++i)
        out.screen->landscapeColumn.push_back(
            {&PlaceInLandscape(*round[i], Middle, {roundX[i], iconY}, {icon, icon}), iconY,
             iconY - closeUp});
    out.statsButton = stats.button;
    out.settingsButton = settings.button;
    out.themeButton = theme.button;
    return out;
}

}  // namespace Fenwold::Sudoku
