/*
 * Builds the card that lists the keyboard shortcuts and fills it with the player's language.
 * BuildKeyboardHelpPopup creates the card once, with a fixed number of lines, each a key text and
 * an action text placed for both portrait and landscape. WriteTexts then fills those lines, and
 * does so anew at each showing, so a changed language is picked up without rebuilding.
 */
#include "input/keyboard_help_popup.h"

#include <string>

#include "board/layout_kit.h"
#include "board/orientation_layout.h"
#include "board/screen_theme_colors.h"
#include "engine/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/drawable.h"
#include "engine/ui/rect_transform.h"
#include "texts/runtime_texts.h"

namespace Fenwold::Sudoku {

using namespace Layout;

namespace {
constexpr float PanelWidth = 940;
constexpr float TitleTop = 70;
constexpr float FirstRowTop = 200;
constexpr float RowHeight = 96;
constexpr float KeyColumn = 400;  // width of the keys' column
constexpr float RowFont = 38;
// Landscape: a wider, lower card inside the landscape content, its rows closer together.
constexpr Vec2 WidePanel{1400, 900};
constexpr float WideFirstRowTop = 150;
// The wide card is 900 high and does not grow: rows from 150 at 68 each leave room for eleven, the
// last ending at 898.
constexpr float WideRowHeight = 68;
constexpr float WideKeyColumn = 520;
}  // namespace

void KeyboardHelpPopup::WriteTexts(TextSet set) {
    const KeyboardHelpTexts& texts = KeyboardHelpTextsFor(set);
    if (titleText) titleText->text = std::string(texts.title);
    // Counts lines on the card while i counts rows of the table. They part once a row is skipped,
    // so the row checks use i and the labels use shown.
    size_t shown = 0;
    for (size_t i = 0; i < KeyboardHelpRowCount; ++i) {
        // In a browser the quit row is left out and the rows after it move up one line, leaving no
        // gap.
        if (inBrowser && i == KeyboardHelpQuitRow) continue;
        std::string_view keys = texts.rows[i].keys;
        if (inBrowser && i == KeyboardHelpFullScreenRow) keys = BrowserFullScreenKeys;
        if (keyTexts[shown]) keyTexts[shown]->text = std::string(keys);
        if (actionTexts[shown]) actionTexts[shown]->text = std::string(texts.rows[i].action);
        ++shown;
    }
    // Lines left over after a skipped row are emptied, so no earlier text stays in them.
    for (; shown < KeyboardHelpRowCount; ++shown) {
        if (keyTexts[shown]) keyTexts[shown]->text.clear();
        if (actionTexts[shown]) actionTexts[shown]->text.clear();
    }
}

void KeyboardHelpPopup::OnShowing(const PopupData&) { WriteTexts(CurrentTextSet(GetScene())); }

KeyboardHelpPopup& BuildKeyboardHelpPopup(SceneObject& popupLayer) {
    // The portrait card grows with the row count: ten rows would make it 200 + 960 + 60 = 1220
    // high.
    const float height = FirstRowTop + RowHeight * KeyboardHelpRowCount + 60;
    PopupFrame frame = PopupCard(popupLayer, "KeyboardHelp", {PanelWidth, height}, true);
    SceneObject& panel = frame.panel->Object();
    KeyboardHelpPopup& popup = AddPopup<KeyboardHelpPopup>(frame);
    popup.titleText = &Text(panel, "Title", "", Top(TitleTop, {PanelWidth - 240, 100}), TitleFont,
                            ScreenColor::Text);
    PlaceInLandscape(panel, Middle, {0, (LandscapeTop + LandscapeBottom) / 2}, WidePanel);
    PlaceInLandscape(popup.titleText->Object(), {0.5f, 0}, {0, 40}, {WidePanel.x - 240, 90});
    const float inner = PanelWidth - 2 * Margin;
    const float wideInner = WidePanel.x - 2 * Margin;
    for (size_t i = 0; i < KeyboardHelpRowCount; ++i) {
        // The third row, i = 2, starts at 200 + 192 = 392 in portrait and at 150 + 136 = 286 in
        // landscape.
        const float top = FirstRowTop + RowHeight * static_cast<float>(i);
        const float wideTop = WideFirstRowTop + WideRowHeight * static_cast<float>(i);
        const std::string row = std::to_string(i + 1);
        if (i % 2 == 0) {
            Image& band = Shape(panel, "Row" + row, Top(top, {inner + 24, RowHeight}),
                                ScreenColor::SurfaceAlt, ImageShape::RoundedRectangle, 18);
            PlaceInLandscape(band.Object(), {0.5f, 0}, {0, wideTop},
                             {wideInner + 24, WideRowHeight});
        }
        popup.keyTexts[i] =
            &Text(panel, "Keys" + row, "", {{0, 0}, {Margin + 24, top}, {KeyColumn, RowHeight}},
                  RowFont, ScreenColor::Accent, Alignment::Left);
        // The width takes off the key column and the 24 of indent, so the text ends at the card's
        // right margin.
        popup.actionTexts[i] =
            &Text(panel, "Action" + row, "",
                  {{0, 0}, {Margin + 24 + KeyColumn, top}, {inner - KeyColumn - 24, RowHeight}},
                  RowFont, ScreenColor::Text, Alignment::Left);
        PlaceInLandscape(popup.keyTexts[i]->Object(), {0, 0}, {Margin + 24, wideTop},
                         {WideKeyColumn, WideRowHeight});
        PlaceInLandscape(popup.actionTexts[i]->Object(), {0, 0},
                         {Margin + 24 + WideKeyColumn, wideTop},
                         {wideInner - WideKeyColumn - 24, WideRowHeight});
    }
    // Gives the lines a first text; OnShowing replaces it with the current language.
    popup.WriteTexts(TextSet::English);
    if (frame.closeButton)
        if (auto* close = frame.closeButton->GetComponent<Button>()) {
            close->onClick.AddListener([&popup] { popup.Hide(true); });
            popup.closeButton = close;
        }
    return popup;
}

}  // namespace Fenwold::Sudoku
