#include <iterator>
#include <string>

#include "board/game_settings_popup.h"
#include "board/layout_kit.h"
#include "board/orientation_layout.h"
#include "board/screen_layouts.h"
#include "board/screen_theme_colors.h"
#include "board/settings_popup.h"
#include "board/toggle_slider.h"
#include "board/toggle_slider_theme.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"

namespace Fenwold::Sudoku {

using namespace Layout;

namespace {

// A finger's size on a phone (LeastControl high).
constexpr Vec2 SwitchSize{240, LeastControl};
constexpr float KnobSize = 100;

}  // namespace

SwitchLabels BuildToggleSlider(SceneObject& parent, const std::string& name, Vec2 anchor,
                               Vec2 position) {
    SceneObject& root = CreateElement(parent, name, anchor, position, SwitchSize).Object();
    Image& track = root.AddComponent<Image>();
    track.shape = ImageShape::RoundedRectangle;
    track.cornerRadius = SwitchSize.y / 2;
    ToggleSlider& toggle = root.AddComponent<ToggleSlider>();
    toggle.handleColorGraphic = &track;
    toggle.handleOnColor = ScreenThemeColor(ScreenColor::SwitchOn);
    toggle.handleOffColor = ScreenThemeColor(ScreenColor::SwitchOff);

    SwitchLabels out;
    out.toggle = &toggle;
    // Coloured by the switch's theme below: their opacity follows the knob.
    out.onText = &PlainText(root, "OnText", "ON", {{0, 0.5f}, {18, 0}, {100, 48}}, 36,
                            ScreenThemeColor(ScreenColor::SwitchText), Alignment::Left);
    // The off end is the wider: "ВЫК" drawn large still takes one line, clear of the knob.
    out.offText = &PlainText(root, "OffText", "OFF", {{1, 0.5f}, {-6, 0}, {116, 48}}, 36,
                             ScreenThemeColor(ScreenColor::Text), Alignment::Right);
    toggle.onText = out.onText;
    toggle.offText = out.offText;

    // The knob's centre runs the width of the slide area; the knob stays inside the track.
    toggle.handleSlideArea = &CreateElement(root, "SlideArea", {0.5f, 0.5f}, {},
                                            {SwitchSize.x - SwitchSize.y, SwitchSize.y});
    Image& knob =
        Shape(toggle.handleSlideArea->Object(), "Handle", {{0.5f, 0.5f}, {}, {KnobSize, KnobSize}},
              ScreenColor::SwitchKnob, ImageShape::Circle);
    // Taps on the knob land on the track, so the switch itself follows the finger.
    knob.tapTarget = false;
    knob.Object().AddComponent<ToggleSliderHandle>();
    toggle.handle = &RectOf(knob.Object());

    ToggleSliderTheme& theme = root.AddComponent<ToggleSliderTheme>();
    theme.id = ScreenColor::SwitchOn;
    theme.offColorId = ScreenColor::SwitchOff;
    theme.onTextColorId = ScreenColor::SwitchText;
    theme.offTextColorId = ScreenColor::Text;
    theme.toggle = &toggle;
    return out;
}

SettingsLayout BuildSettingsPopup(SceneObject& parent) {
    SettingsLayout out;
    PopupFrame frame = PopupCard(parent, "SettingsPopup", {900, 800}, true);
    SceneObject& panel = frame.panel->Object();
    out.popup = &AddPopup<SettingsPopup>(frame);
    out.closeButton = frame.closeButton->GetComponent<Button>();
    out.titleText =
        &Text(panel, "Title", "SETTINGS", Top(60, {640, 90}), TitleFont, ScreenColor::Text);

    struct RowParts {
        Label* text;
        SwitchLabels toggle;
    };
    const auto row = [&panel](const std::string& name, const std::string& text, float y) {
        Image& back = Shape(panel, name + "Row", Top(y, {780, 132}), ScreenColor::SurfaceAlt,
                            ImageShape::RoundedRectangle, 32);
        RowParts parts;
        parts.text = &Text(back.Object(), name + "Text", text, {{0, 0.5f}, {40, 0}, {460, 60}}, 44,
                           ScreenColor::Text, Alignment::Left);
        parts.toggle = BuildToggleSlider(back.Object(), name + "Toggle", {1, 0.5f}, {-28, 0});
        return parts;
    };
    RowParts music = row("Music", "MUSIC", 200);
    RowParts sound = row("Sound", "SOUNDS", 356);
    out.musicText = music.text;
    out.music = music.toggle;
    out.soundText = sound.text;
    out.sound = sound.toggle;
    out.popup->musicToggle = music.toggle.toggle;
    out.popup->soundToggle = sound.toggle.toggle;

    ButtonParts game = RoundButton(panel, "GameSettingsButton", Top(560, {780, ButtonHeight}),
                                   ScreenColor::Accent, "GAME SETTINGS", ScreenColor::AccentText);
    out.gameSettingsButton = game.button;
    out.gameSettingsText = game.caption;
    return out;
}

GameSettingsLayout BuildGameSettingsPopup(SceneObject& parent) {
    GameSettingsLayout out;
    struct RowText {
        const char* name;
        const char* header;
        const char* description;
    };
    const RowText texts[] = {
        {"Mistakes", "Show Mistakes",
         "Highlight placed numbers which do not match the correct number on the completed board."},
        {"Notes", "Clear Notes",
         "Remove the number that was placed in a cell from all notes in the same row, column, and "
         "box"},
        {"Numbers", "Hide Number Buttons",
         "Hide the number buttons when all numbers have been placed on the board."},
        {"LargeText", "Large Text", "Draw every text larger."},
        {"HighlightNotes", "Highlight Notes",
         "When a cell with a number is selected, mark that number in the notes of every cell."},
    };
    constexpr size_t rowCount = std::size(texts);
    const auto count = static_cast<float>(rowCount);

    // Each row has room for its texts drawn large (a game setting): a header of two lines
    // beside the switch, the description the card's width under it, of three lines.
    // Tight, so the five rows stay clear of the banner strip on a 9 : 16 screen.
    constexpr float cardWidth = 960, rowTop = 176, rowHeight = 292, inset = 56;
    constexpr float headerHeight = 136, descriptionHeight = 140;
    PopupFrame frame =
        PopupCard(parent, "GameSettingsPopup", {cardWidth, rowTop + count * rowHeight + 16}, true);
    SceneObject& panel = frame.panel->Object();
    out.popup = &AddPopup<GameSettingsPopup>(frame);
    out.closeButton = frame.closeButton->GetComponent<Button>();
    out.titleText =
        &Text(panel, "Title", "GAME SETTINGS", Top(60, {700, 90}), TitleFont, ScreenColor::Text);
    // Landscape: each row on one line, the header, the description and the switch side by
    // side, so the five rows stay clear of the banner strip: at most 928 units high, centred
    // on a 1080-unit screen.
    constexpr float wideWidth = 1700, wideRowTop = 170, wideRowHeight = 150;
    constexpr float wideHeaderWidth = 440, wideGap = 32;
    // The texts' rectangles have room for two lines of a header, three of a description,
    // drawn large; they are centred on the row's switch.
    constexpr float wideTextHeight = 140, wideTextY = (SwitchSize.y - wideTextHeight) / 2;
    constexpr float wideDescriptionX = inset + wideHeaderWidth + wideGap;
    constexpr float wideDescriptionWidth =
        wideWidth - inset - SwitchSize.x - wideGap - wideDescriptionX;
    PlaceInLandscape(panel, Middle, {}, {wideWidth, wideRowTop + count * wideRowHeight - 8});

    for (size_t i = 0; i < rowCount; ++i) {
        const float y = rowTop + rowHeight * static_cast<float>(i);
        const float wideY = wideRowTop + wideRowHeight * static_cast<float>(i);
        const std::string name = texts[i].name;
        GameSettingsLayout::Row& row = i < 3    ? out.rows[i]
                                       : i == 3 ? out.largeText
                                                : out.highlightNotes;
        if (i > 0) {
            Image& divider = Shape(panel, name + "Divider", Top(y - 8, {cardWidth - 2 * inset, 3}),
                                   ScreenColor::Divider);
            PlaceInLandscape(divider.Object(), {0.5f, 0}, {0, wideY - 15},
                             {wideWidth - 2 * inset, 3});
        }
        row.headerText = &Text(panel, name + "Header", texts[i].header,
                               {{0, 0}, {inset, y}, {600, headerHeight}}, 44, ScreenColor::Text,
                               Alignment::Left);
        PlaceInLandscape(row.headerText->Object(), {0, 0}, {inset, wideY + wideTextY},
                         {wideHeaderWidth, wideTextHeight});
        row.descriptionText = &Text(
            panel, name + "Description", texts[i].description,
            {{0, 0}, {inset, y + headerHeight + 4}, {cardWidth - 2 * inset, descriptionHeight}}, 30,
            ScreenColor::TextMuted, Alignment::TopLeft);
        // Under its header in portrait; beside it in landscape, centred on the row like it.
        OrientedPlace& description = PlaceInLandscape(row.descriptionText->Object(), {0, 0},
                                                      {wideDescriptionX, wideY + wideTextY},
                                                      {wideDescriptionWidth, wideTextHeight});
        description.portraitAlignment = Alignment::TopLeft;
        description.landscapeAlignment = Alignment::Left;
        row.toggle = BuildToggleSlider(panel, name + "Toggle", {1, 0},
                                       {-inset, y + (headerHeight - SwitchSize.y) / 2});
        PlaceInLandscape(row.toggle.toggle->Object(), {1, 0}, {-inset, wideY}, SwitchSize);
    }
    out.popup->mistakesToggle = out.rows[0].toggle.toggle;
    out.popup->notesToggle = out.rows[1].toggle.toggle;
    out.popup->numbersToggle = out.rows[2].toggle.toggle;
    out.popup->largeTextToggle = out.largeText.toggle.toggle;
    out.popup->highlightNotesToggle = out.highlightNotes.toggle.toggle;
    return out;
}

}  // namespace Fenwold::Sudoku
