#include <string>

#include "board/game_screen.h"
#include "board/game_screen_fit.h"
#include "board/layout_kit.h"
#include "board/orientation_layout.h"
#include "board/screen_layouts.h"
#include "board/screen_theme_colors.h"
#include "board/top_bar.h"
#include "engine/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/group_opacity.h"
#include "engine/ui/rect_transform.h"
#include "game/currency_text.h"

namespace Fenwold::Sudoku {

using namespace Layout;

namespace {

// The difficulty and time labels are recoloured at start rather than themed; they begin in
// that same blue so the screen reads the same without the recolouring.
constexpr Color InfoBlue = Color::FromBytes(27, 129, 255);

Label& InfoText(SceneObject& parent, const std::string& name, const Place& place, float fontSize) {
    return PlainText(parent, name, "", place, fontSize, InfoBlue);
}

struct ActionButton {
    Button* button = nullptr;
    Label* caption = nullptr;
};

// Portrait: the tiles of the action row touch (the row's height follows the screen's,
// GameScreenFit); the smallest text a phone reads is 12 CSS pixels, 36 units on a 360 × 640
// screen, so no text on this screen is smaller.
constexpr Vec2 ActionSize{246, 164};
constexpr float LeastFont = 36;
constexpr float BarHeight = 132;         // the back button's circle: 44 CSS pixels on phones
constexpr float MistakeRowCentre = 352;  // between the bar and the board

// Landscape: the board on the left at the full content height, the controls in a column
// on its right, both off the screen's centre.
constexpr float ColumnTop = LandscapeTop + 10;
constexpr float ColumnBottom = LandscapeBottom - 10;
constexpr float BoardScale = (ColumnBottom - ColumnTop) / 1000;  // of the 1000-unit board area
constexpr float BoardX = -LandscapeContent.x / 2 + 500 * BoardScale + 4;
constexpr float ColumnWidth = 740;
constexpr float ColumnX = LandscapeContent.x / 2 - ColumnWidth / 2 - 6;
// The actions two by two, each an icon beside its caption, so a caption has the width
// of a word in large letters.
constexpr Vec2 LandscapeAction{(ColumnWidth - Gap) / 2, 120};
constexpr float LandscapeActionsHeight = 2 * LandscapeAction.y + Gap;
constexpr Place LandscapeIcon{{0, 0.5f}, {28, 0}, {80, 80}};
// Level with the icon: both centred on the tile's middle.
constexpr Place LandscapeCaption{{0, 0.5f}, {120, 0}, {LandscapeAction.x - 132, 58}};
constexpr float MistakeY = ColumnTop + 120 + 16 + 33;                          // centre of the pill
constexpr float ActionRowY = MistakeY + 33 + 16 + LandscapeActionsHeight / 2;  // its centre
constexpr float PadTop =
    ActionRowY + LandscapeActionsHeight / 2 + 20;  // the pad runs to the bottom
constexpr float PadRowGap = 16;

void Landscape(SceneObject& element, const Place& place) {
    PlaceInLandscape(element, place.anchor, place.position, place.size);
}

// An action tile's caption under its icon, across the tile whatever its width; both stay
// in the middle of a tile whatever its height.
Place Caption() { return {{0.5f, 0.5f}, {0, 50}, {ActionSize.x - 12, 58}}; }  // room for large text

// A tile of the action row: an icon over its caption.
template <class DrawIcon>
ActionButton Action(SceneObject& row, const std::string& name, int slot, const std::string& text,
                    DrawIcon drawIcon) {
    const float x = ActionSize.x * (static_cast<float>(slot) - 1.5f);
    ButtonParts parts =
        RoundButton(row, name, Top(0, ActionSize, x), ScreenColor::SurfaceAlt, {}, {}, 0, 36);
    const int column = slot % 2, line = slot / 2;
    PlaceInLandscape(parts.button->Object(), {0.5f, 0},
                     {(LandscapeAction.x + Gap) * (static_cast<float>(column) - 0.5f),
                      (LandscapeAction.y + Gap) * static_cast<float>(line)},
                     LandscapeAction);
    SceneObject& iconArea =
        CreateElement(parts.button->Object(), "IconArea", {0.5f, 0.5f}, {0, -20}, {80, 80})
            .Object();
    drawIcon(iconArea);
    Landscape(iconArea, LandscapeIcon);
    ActionButton out{parts.button, nullptr};
    out.caption =
        &Text(parts.button->Object(), "Text", text, Caption(), LeastFont, ScreenColor::Text);
    StretchAcross(out.caption->Object(), 6);
    Landscape(out.caption->Object(), LandscapeCaption);
    return out;
}

void BuildTopBar(SceneObject& root, GameScreenLayout& out) {
    SceneObject& bar =
        CreateElement(root, "TopBar", {0.5f, 0}, {0, 150}, {1080 - 2 * Margin, BarHeight}).Object();
    out.topBar = &bar.AddComponent<TopBar>();
    PlaceInLandscape(bar, Middle, {ColumnX, ColumnTop + 60}, {ColumnWidth, 120});

    ButtonParts back = CircleButton(bar, "BackButton", {{0, 0.5f}, {}, {BarHeight, BarHeight}},
                                    ScreenColor::SurfaceAlt);
    BackArrowIcon(back.button->Object(), 50, ScreenColor::Text);
    PlaceInLandscape(back.button->Object(), {0, 0.5f}, {}, {112, 112});  // inside the lower bar
    out.backButton = back.button;
    out.topBar->backButton = &GroupOpacityOf(back.button->Object());

    out.difficultyText = &InfoText(bar, "DifficultyText", Top(6, {560, 48}), 38);
    // Reaching below the bar, over nothing: the clock drawn large is 78 units high.
    out.timeText = &InfoText(bar, "TimeText", Top(58, {560, 80}), 60);
    // Between the back button and the hint pill of the narrower bar.
    PlaceInLandscape(out.difficultyText->Object(), {0.5f, 0}, {-36, 2}, {380, 48});
    PlaceInLandscape(out.timeText->Object(), {0.5f, 0}, {-36, 52}, {380, 80});
    out.timeText->text = "00:00";

    Image& pill = Shape(bar, "HintCount", {{1, 0.5f}, {}, {176, 84}}, ScreenColor::Gold,
                        ImageShape::RoundedRectangle, 42);
    SceneObject& bulb =
        CreateElement(pill.Object(), "BulbArea", {0, 0.5f}, {18, 0}, {52, 52}).Object();
    BulbIcon(bulb, 52, ScreenColor::GoldText);
    out.hintCount = &pill.Object();
    out.hintCountText = &Text(pill.Object(), "HintCountText", "0", {{1, 0.5f}, {-24, 0}, {84, 60}},
                              44, ScreenColor::GoldText);
    out.hintCountText->Object().AddComponent<CurrencyText>().currencyId = "hints";
}

void BuildMistakeDisplay(SceneObject& root, GameScreenLayout& out) {
    Image& pill = Shape(root, "Mistake", Top(MistakeRowCentre - 36, {400, 72}),
                        ScreenColor::SurfaceAlt, ImageShape::RoundedRectangle, 36);
    out.mistakeDisplay = &pill.Object();
    PlaceInLandscape(pill.Object(), Middle, {ColumnX, MistakeY}, {400, 66});
    out.mistakeText =
        &Text(pill.Object(), "MistakeText", "Mistakes", {{0, 0.5f}, {30, 0}, {250, 50}}, LeastFont,
              ScreenColor::TextMuted, Alignment::Left);
    out.mistakeCounter = &Text(pill.Object(), "MistakeInt", "0/3", {{1, 0.5f}, {-30, 0}, {100, 50}},
                               36, ScreenColor::Danger, Alignment::Right);

    // The teaching hint, beside the mistakes: what to look for next, step by step. A
    // finger's size in portrait (44 CSS pixels on a phone), smaller in landscape's column.
    constexpr float teach = 88, portraitTeach = 124;
    ButtonParts teaching =
        CircleButton(root, "TeachButton",
                     Top(MistakeRowCentre - portraitTeach / 2, {portraitTeach, portraitTeach},
                         200 + 24 + portraitTeach / 2),
                     ScreenColor::SurfaceAlt);
    FillText(teaching.button->Object(), "TeachText", "?", 56, ScreenColor::Text);
    PlaceInLandscape(teaching.button->Object(), Middle, {ColumnX + 190 + 24 + teach / 2, MistakeY},
                     {teach, teach});
    out.teachButton = teaching.button;
}

void BuildActionRow(SceneObject& root, GameScreenLayout& out) {
    SceneObject& row = CreateElement(root, "ActionRow", {0.5f, 0}, {0, PortraitControlsTop},
                                     {4 * ActionSize.x, ActionSize.y})
                           .Object();
    PlaceInLandscape(row, Middle, {ColumnX, ActionRowY}, {ColumnWidth, LandscapeActionsHeight});
    const std::string ink = ScreenColor::Text;
    const std::string tile = ScreenColor::SurfaceAlt;
    ActionButton undo =
        Action(row, "UndoButton", 0, "UNDO", [&](SceneObject& at) { UndoIcon(at, 64, ink); });
    ActionButton erase = Action(row, "EraseButton", 1, "ERASE",
                                [&](SceneObject& at) { EraseIcon(at, 64, ink, tile); });
    ActionButton notes =
        Action(row, "NotesButton", 2, "NOTES", [&](SceneObject& at) { NotesIcon(at, 60, ink); });
    ActionButton hint =
        Action(row, "HintButton", 3, "HINTS", [&](SceneObject& at) { BulbIcon(at, 64, ink); });
    ActionButton crazy =
        Action(row, "HintButtonCrazy", 3, "HINTS", [&](SceneObject& at) { BulbIcon(at, 64, ink); });
    out.undoButton = undo.button;
    out.undoText = undo.caption;
    out.eraseButton = erase.button;
    out.eraseText = erase.caption;
    out.notesButton = notes.button;
    out.notesText = notes.caption;
    out.hintButton = hint.button;
    out.hintText = hint.caption;
    out.hintButtonCrazy = crazy.button;
    out.crazyHintText = crazy.caption;

    // The notes switch's state word, as a small pill in the button's corner.
    Image& state = Shape(notes.button->Object(), "NoteOnOff", {{1, 0}, {-8, 8}, {96, 46}},
                         ScreenColor::Accent, ImageShape::RoundedRectangle, 23);
    state.tapTarget = false;
    // Tucked into the corner, clear of the caption beside the icon.
    PlaceInLandscape(state.Object(), {1, 0}, {-8, 2}, {100, 48});
    // White in either theme: the pill takes the board's own two colours, not the theme's.
    // Small enough to fit the pill drawn large; a phone's floor raises it where it must.
    out.noteOnOffText = &PlainText(state.Object(), "NoteOnOffText", "OFF",
                                   {{0.5f, 0.5f}, {}, {78, 40}}, 30, Color::White());
    RectOf(out.noteOnOffText->Object()).Stretch();

    // The advertisement hint: its caption is "TextHint"; during the cool-down a countdown
    // takes the caption's place.
    SceneObject& crazyObject = crazy.button->Object();
    crazy.caption->Object().SetName("TextHint");
    out.textHint = &crazy.caption->Object();
    out.hintTimerText =
        &Text(crazyObject, "TextHintTimer", "60", Caption(), LeastFont, ScreenColor::TextMuted);
    StretchAcross(out.hintTimerText->Object(), 6);
    Landscape(out.hintTimerText->Object(), LandscapeCaption);
    out.hintTimerText->Object().SetActive(false);
    // Until the scene picks one, the plain hint button is the one offered.
    crazyObject.SetActive(false);
}

void BuildNumberRow(SceneObject& root, GameScreenLayout& out) {
    // Until GameScreenFit has seen the screen: the row of nine under a 9 : 16 screen's actions.
    const PortraitControls fit = FitPortraitControls(1920);
    out.numberButtonContainer =
        &CreateElement(root, "NumberButtons", {0.5f, 0}, {0, fit.padTop}, fit.padSize);
    auto& grid = out.numberButtonContainer->Object().AddComponent<GridLayout>();
    grid.columns = fit.padColumns;
    grid.cellSize = fit.keySize;
    grid.spacing = {0, 0};
    grid.childAlignment = Alignment::Center;

    // A three-by-three pad in landscape, filling the column under the action row.
    constexpr float padHeight = ColumnBottom - PadTop;
    const Vec2 key{(ColumnWidth - 2 * Gap) / 3, (padHeight - 2 * PadRowGap) / 3};
    PlaceInLandscape(out.numberButtonContainer->Object(), Middle, {ColumnX, PadTop + padHeight / 2},
                     {ColumnWidth, padHeight});
    GridInLandscape(grid, {3, key, {Gap, PadRowGap}});
}

// The portrait controls follow the screen's height from the first frame on.
void FitToScreen(SceneObject& root, GameScreenLayout& out) {
    auto& fit = root.AddComponent<GameScreenFit>();
    fit.actionRow = out.undoButton ? out.undoButton->Object().Parent() : nullptr;
    const std::pair<Button*, int> actions[] = {{out.undoButton, 0},
                                               {out.eraseButton, 1},
                                               {out.notesButton, 2},
                                               {out.hintButton, 3},
                                               {out.hintButtonCrazy, 3}};
    for (const auto& [button, slot] : actions) {
        if (!button) continue;
        fit.actions.push_back(&button->Object());
        fit.actionSlots.push_back(slot);
    }
    fit.numberPad = &out.numberButtonContainer->Object();
    fit.numberGrid = out.numberButtonContainer->Object().GetComponent<OrientedGrid>();
}

}  // namespace

MistakesPanelLayout BuildMistakesPanel(SceneObject& parent) {
    MistakesPanelLayout out;
    PopupFrame frame = PopupCard(parent, "MistakesAD", {860, 620}, false);
    SceneObject& panel = frame.panel->Object();
    out.panel = frame.root;
    out.titleText =
        &Text(panel, "TheEnd", "THE END", Top(70, {780, 90}), TitleFont, ScreenColor::Danger);
    Shape(panel, "Divider", Top(190, {620, 4}), ScreenColor::Divider, ImageShape::RoundedRectangle,
          2);
    ButtonParts resume = RoundButton(panel, "UndoMistakeReAd", Top(250, {640, ButtonHeight}),
                                     ScreenColor::Accent, "CONTINUE", ScreenColor::AccentText);
    ButtonParts newGame =
        RoundButton(panel, "NewGameReAd", Top(250 + ButtonHeight + Gap, {640, ButtonHeight}),
                    ScreenColor::SurfaceAlt, "NEW GAME", ScreenColor::Text);
    out.continueButton = resume.button;
    out.continueText = resume.caption;
    out.newGameButton = newGame.button;
    out.newGameText = newGame.caption;
    frame.root->SetActive(false);
    return out;
}

GameScreenLayout BuildGameScreen(SceneObject& parent) {
    GameScreenLayout out;
    SceneObject& root = CreateFilling(parent, "GameScreen").Object();
    AddImage(root, ScreenColor::Background);
    out.screen = &root.AddComponent<GameScreen>();
    out.screen->id = LayoutId::GameScreen;
    FadeTransitions(*out.screen);

    BuildTopBar(root, out);
    out.screen->difficultyText = out.difficultyText;
    out.screen->timeText = out.timeText;
    BuildMistakeDisplay(root, out);
    out.boardArea =
        &CreateElement(root, "BoardArea", {0.5f, 0}, {0, PortraitBoardTop}, {1000, 1000});
    PlaceInLandscape(out.boardArea->Object(), Middle, {BoardX, (ColumnTop + ColumnBottom) / 2},
                     {1000, 1000}, BoardScale);
    out.spareText = &Text(root, "ComText", "", Top(PortraitSpareTextTop, {1000, 30}), LeastFont,
                          ScreenColor::TextMuted);
    PlaceInLandscape(out.spareText->Object(), Middle, {ColumnX, PadTop - 10}, {ColumnWidth, 20});
    BuildActionRow(root, out);
    BuildNumberRow(root, out);
    FitToScreen(root, out);
    out.mistakesPanel = BuildMistakesPanel(root);
    return out;
}

}  // namespace Fenwold::Sudoku
