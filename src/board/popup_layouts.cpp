#include <string>

#include "board/hidden_on_television.h"
#include "board/layout_kit.h"
#include "board/orientation_layout.h"
#include "board/puzzle_complete_popup.h"
#include "board/screen_layouts.h"
#include "board/screen_theme_colors.h"
#include "engine/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"

namespace Fenwold::Sudoku {

using namespace Layout;

namespace {

// A miniature of a theme's screen, in that theme's colours whatever the active theme is.
void ThemePreview(SceneObject& card, bool dark) {
    const auto color = [dark](const char* id) { return ScreenThemeColor(id, dark); };
    const auto piece = [](SceneObject& parent, const std::string& name, const Place& place, Color c,
                          ImageShape shape, float radius) -> SceneObject& {
        SceneObject& object =
            CreateElement(parent, name, place.anchor, place.position, place.size).Object();
        Image& image = object.AddComponent<Image>();
        image.color = c;
        image.shape = shape;
        image.cornerRadius = radius;
        image.tapTarget = false;
        return object;
    };
    SceneObject& screen = piece(card, "Preview", Top(36, {230, 270}),
                                color(ScreenColor::Background), ImageShape::RoundedRectangle, 28);
    for (int i = 0; i < 3; ++i)
        piece(screen, "Tile" + std::to_string(i + 1),
              Top(34, {50, 50}, 60.0f * static_cast<float>(i - 1)),
              color(i % 2 == 0 ? ScreenColor::Accent : ScreenColor::AccentSoft),
              ImageShape::RoundedRectangle, 12);
    piece(screen, "Button", Top(120, {170, 44}), color(ScreenColor::Accent),
          ImageShape::RoundedRectangle, 22);
    piece(screen, "Card", Top(180, {170, 56}), color(ScreenColor::SurfaceAlt),
          ImageShape::RoundedRectangle, 18);
}

// A caption on the left of a stats line and its value on the right.
Label& StatLine(SceneObject& block, const std::string& name, const std::string& caption, float y,
                Label*& captionLabel) {
    // Room for the longest caption and value drawn large ("Лучшее время:", "Şampiyon").
    captionLabel = &Text(block, name + "Caption", caption, {{0, 0}, {30, y}, {400, 60}}, 38,
                         ScreenColor::TextMuted, Alignment::Left);
    return Text(block, name + "Text", "", {{1, 0}, {-30, y}, {310, 60}}, 46, ScreenColor::Text,
                Alignment::Right);
}

}  // namespace

DifficultyChoiceLayout BuildDifficultyChoice(SceneObject& parent) {
    DifficultyChoiceLayout out;
    PopupFrame frame = PopupCard(parent, "SelectDifficultyPopup", {920, 1000}, true);
    SceneObject& panel = frame.panel->Object();
    out.popup = &AddPopup<Popup>(frame);
    out.closeButton = frame.closeButton->GetComponent<Button>();
    // Landscape: a wider card with the difficulties in two rows of four.
    constexpr Vec2 wideCard{1540, 660};
    PlaceInLandscape(panel, Middle, {}, wideCard);
    out.titleText =
        &Text(panel, "Title", "NEW GAME", Top(64, {700, 90}), TitleFont, ScreenColor::Text);
    out.messageText = &Text(panel, "Message", "Select a difficulty to start playing!",
                            Top(168, {780, 120}), 36, ScreenColor::TextMuted);
    PlaceInLandscape(out.messageText->Object(), {0.5f, 0}, {0, 168}, {1200, 100});
    const char* texts[] = {"EASY",   "MEDIUM", "HARD",   "EXPERT",
                           "MASTER", "PRO",    "LEGEND", "CHAMPION"};
    const char* names[] = {"EasyButton",   "MediumButton", "HardButton",   "ExpertButton",
                           "MasterButton", "ProButton",    "LegendButton", "ChampionButton"};
    constexpr Vec2 size{380, 124};
    constexpr float columnGap = 28, rowGap = 28, top = 310;
    for (size_t i = 0; i < DifficultyIds.size(); ++i) {
        const float x = (size.x + columnGap) * (i % 2 == 0 ? -0.5f : 0.5f);
        const float y = top + (size.y + rowGap) * static_cast<float>(i / 2);
        ButtonParts button = RoundButton(panel, names[i], Top(y, size, x), ScreenColor::AccentSoft,
                                         texts[i], ScreenColor::Accent, 44);
        out.difficultyButtons[i] = button.button;
        out.difficultyTexts[i] = button.caption;
        // The name over a short line of what the level asks for, in both layouts.
        RectOf(button.caption->Object()).SetOffsetMax({0, -38});
        RectTransform& line = CreateFilling(button.button->Object(), "Asks");
        line.anchorMin = {0, 1};
        line.SetOffsetMin({10, -50});
        line.SetOffsetMax({-10, -8});
        out.difficultyLines[i] = &AddLabel(line.Object(), "", 25, ScreenColor::TextMuted);
        // A television's text floor leaves no room for the line under the name.
        line.Object().AddComponent<HiddenOnTelevision>();
        // Wide enough for the longest line drawn large ("Скрытые одиночки").
        constexpr Vec2 wide{356, 124};
        constexpr float wideGap = 16;
        const float wideX = (wide.x + wideGap) * (static_cast<float>(i % 4) - 1.5f);
        const float wideY = top + (wide.y + rowGap) * static_cast<float>(i / 4);
        PlaceInLandscape(button.button->Object(), {0.5f, 0}, {wideX, wideY}, wide);
    }
    return out;
}

ThemeChoiceLayout BuildThemeChoice(SceneObject& parent) {
    ThemeChoiceLayout out;
    // The title under the close button's corner: drawn large it takes the card's width.
    PopupFrame frame = PopupCard(parent, "SelectThemePopup", {920, 800}, true);
    SceneObject& panel = frame.panel->Object();
    out.popup = &AddPopup<Popup>(frame);
    out.closeButton = frame.closeButton->GetComponent<Button>();
    out.titleText =
        &Text(panel, "Title", "SELECT A THEME", Top(132, {760, 100}), TitleFont, ScreenColor::Text);
    constexpr Vec2 card{360, 440};
    const auto choice = [&](const std::string& name, const std::string& text, bool dark,
                            Label*& label) {
        ButtonParts button =
            RoundButton(panel, name, Top(270, card, (card.x / 2 + 20) * (dark ? 1.0f : -1.0f)),
                        ScreenColor::SurfaceAlt, {}, {}, 0, 36);
        ThemePreview(button.button->Object(), dark);
        label = &Text(button.button->Object(), "Text", text, Top(336, {card.x - 20, 70}), 44,
                      ScreenColor::Text);
        return button.button;
    };
    out.lightButton = choice("LightButton", "LIGHT", false, out.lightText);
    out.darkButton = choice("DarkButton", "DARK", true, out.darkText);
    return out;
}

PuzzleCompleteLayout BuildPuzzleCompletePopup(SceneObject& parent) {
    PuzzleCompleteLayout out;
    PopupFrame frame = PopupCard(parent, "PuzzleCompletePopup", {900, 1296}, false);
    SceneObject& panel = frame.panel->Object();
    PuzzleCompletePopup& popup = AddPopup<PuzzleCompletePopup>(frame);
    out.popup = &popup;
    // Landscape: the results on the left, the marks and the two buttons on the right.
    constexpr float left = -370, right = 370;
    // Three lines of techniques drawn large under the results.
    PlaceInLandscape(panel, Middle, {}, {1560, 800});
    out.titleText = &Text(panel, "Title", "SOLVED!", Top(50, {780, 110}), 80, ScreenColor::Accent);
    PlaceInLandscape(out.titleText->Object(), {0.5f, 0}, {0, 50}, {1400, 110});
    // Two lines' room: the Russian message drawn large takes both.
    out.messageText = &Text(panel, "Message", "You correctly solved the puzzle!",
                            Top(164, {780, 124}), BodyFont, ScreenColor::TextMuted);
    PlaceInLandscape(out.messageText->Object(), {0.5f, 0}, {0, 166}, {1400, 60});

    Image& block = Shape(panel, "Results", Top(296, {780, 330}), ScreenColor::SurfaceAlt,
                         ImageShape::RoundedRectangle, 32);
    PlaceInLandscape(block.Object(), {0.5f, 0}, {left, 290}, {780, 330});
    SceneObject& results = block.Object();
    popup.difficultyNameText =
        &StatLine(results, "Difficulty", "Difficulty:", 30, out.difficultyCaption);
    popup.puzzleTimeText = &StatLine(results, "Time", "Time:", 135, out.timeCaption);
    popup.bestTimeText = &StatLine(results, "BestTime", "Best Time:", 240, out.bestTimeCaption);

    // The new-best mark and the hints awarded, side by side under the results.
    // The mark's text keeps clear of its rounded ends; the Russian one is the longest.
    constexpr float markWidth = 490, markRadius = 38;
    Image& mark = Shape(panel, "NewBestIndicator", Top(654, {markWidth, 76}, -150),
                        ScreenColor::Gold, ImageShape::RoundedRectangle, markRadius);
    out.newBestText =
        &Text(mark.Object(), "Text", "NEW BEST!",
              {{0.5f, 0.5f}, {}, {markWidth - 2 * markRadius, 60}}, 34, ScreenColor::GoldText);
    popup.newBestIndicator = &mark.Object();
    // Wider in landscape, where a television's larger text must still fit on one line; the
    // text may then reach into the rounded ends by half their radius.
    constexpr float landscapeMark = 460;
    PlaceInLandscape(mark.Object(), {0.5f, 0}, {right - 100, 290}, {landscapeMark, 76});
    PlaceInLandscape(out.newBestText->Object(), {0.5f, 0.5f}, {}, {landscapeMark - markRadius, 60});
    Image& hints = Shape(panel, "AwardedHints", Top(654, {200, 76}, 240), ScreenColor::AccentSoft,
                         ImageShape::RoundedRectangle, 38);
    PlaceInLandscape(hints.Object(), {0.5f, 0}, {right + 240, 290}, {180, 76});
    SceneObject& bulb =
        CreateElement(hints.Object(), "BulbArea", {0, 0.5f}, {24, 0}, {48, 48}).Object();
    BulbIcon(bulb, 48, ScreenColor::Accent);
    popup.awardedHintsText = &Text(hints.Object(), "Text", "+1", {{1, 0.5f}, {-30, 0}, {110, 60}},
                                   42, ScreenColor::Accent, Alignment::Right);

    // Why the puzzle was its level: the techniques it needed, hardest first.
    popup.techniquesText =
        &Text(panel, "Techniques", "", Top(744, {780, 140}), 30, ScreenColor::TextMuted);
    PlaceInLandscape(popup.techniquesText->Object(), {0.5f, 0}, {left, 632}, {780, 140});

    ButtonParts newGame = RoundButton(panel, "NewGameButton", Top(896, {780, ButtonHeight}),
                                      ScreenColor::Accent, "NEW GAME", ScreenColor::AccentText);
    ButtonParts mainMenu =
        RoundButton(panel, "MainMenuButton", Top(896 + ButtonHeight + Gap, {780, ButtonHeight}),
                    ScreenColor::SurfaceAlt, "MAIN SCREEN", ScreenColor::Text);
    PlaceInLandscape(newGame.button->Object(), {0.5f, 0}, {right, 420}, {660, ButtonHeight});
    PlaceInLandscape(mainMenu.button->Object(), {0.5f, 0}, {right, 420 + ButtonHeight + Gap},
                     {660, ButtonHeight});
    out.newGameButton = newGame.button;
    out.newGameText = newGame.caption;
    out.mainMenuButton = mainMenu.button;
    out.mainMenuText = mainMenu.caption;
    return out;
}

ExitConfirmLayout BuildExitConfirm(SceneObject& parent) {
    ExitConfirmLayout out;
    PopupFrame frame = PopupCard(parent, "GameExit", {860, 520}, false);
    SceneObject& panel = frame.panel->Object();
    out.popup = &AddPopup<Popup>(frame);
    // Two lines of the Turkish question drawn large.
    out.titleText =
        &Text(panel, "Title", "EXIT THE GAME?", Top(70, {760, 190}), 56, ScreenColor::Text);
    constexpr Vec2 size{340, ButtonHeight};
    ButtonParts yes = RoundButton(panel, "ExitYes", Top(300, size, -(size.x / 2 + 16)),
                                  ScreenColor::SurfaceAlt, "YES", ScreenColor::Text);
    ButtonParts no = RoundButton(panel, "ExitNo", Top(300, size, size.x / 2 + 16),
                                 ScreenColor::Accent, "NO", ScreenColor::AccentText);
    out.yesButton = yes.button;
    out.yesText = yes.caption;
    out.noButton = no.button;
    out.noText = no.caption;
    return out;
}

}  // namespace Fenwold::Sudoku
