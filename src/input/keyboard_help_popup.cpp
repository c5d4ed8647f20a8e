#include "input/keyboard_help_popup.h"

#include <string>

#include "board/layout_kit.h"
#include "board/runtime_texts.h"
#include "board/screen_theme_colors.h"
#include "engine/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/drawable.h"
#include "engine/ui/rect_transform.h"

namespace Fenwold::Sudoku {

using namespace Layout;

namespace {
constexpr float PanelWidth = 940;
constexpr float TitleTop = 70;
constexpr float FirstRowTop = 200;
constexpr float RowHeight = 96;
constexpr float KeyColumn = 400;  // width of the keys' column
constexpr float RowFont = 38;
}  // namespace

void KeyboardHelpPopup::WriteTexts(TextSet set) {
    const KeyboardHelpTexts& texts = KeyboardHelpTextsFor(set);
    if (titleText) titleText->text = std::string(texts.title);
    for (size_t i = 0; i < KeyboardHelpRowCount; ++i) {
        if (keyTexts[i]) keyTexts[i]->text = std::string(texts.rows[i].keys);
        if (actionTexts[i]) actionTexts[i]->text = std::string(texts.rows[i].action);
    }
}

void KeyboardHelpPopup::OnShowing(const PopupData&) { WriteTexts(CurrentTextSet(GetScene())); }

KeyboardHelpPopup& BuildKeyboardHelpPopup(SceneObject& popupLayer) {
    const float height = FirstRowTop + RowHeight * KeyboardHelpRowCount + 60;
    PopupFrame frame = PopupCard(popupLayer, "KeyboardHelp", {PanelWidth, height}, true);
    SceneObject& panel = frame.panel->Object();
    KeyboardHelpPopup& popup = AddPopup<KeyboardHelpPopup>(frame);
    popup.titleText = &Text(panel, "Title", "", Top(TitleTop, {PanelWidth - 240, 100}), TitleFont,
                            ScreenColor::Text);
    const float inner = PanelWidth - 2 * Margin;
    for (size_t i = 0; i < KeyboardHelpRowCount; ++i) {
        const float top = FirstRowTop + RowHeight * static_cast<float>(i);
        const std::string row = std::to_string(i + 1);
        if (i % 2 == 0)
            Shape(panel, "Row" + row, Top(top, {inner + 24, RowHeight}), ScreenColor::SurfaceAlt,
                  ImageShape::RoundedRectangle, 18);
        popup.keyTexts[i] =
            &Text(panel, "Keys" + row, "", {{0, 0}, {Margin + 24, top}, {KeyColumn, RowHeight}},
                  RowFont, ScreenColor::Accent, Alignment::Left);
        popup.actionTexts[i] = &Text(panel, "Action" + row, "",
                                     {{0, 0}, {Margin + 24 + KeyColumn, top},
                                      {inner - KeyColumn - 24, RowHeight}},
                                     RowFont, ScreenColor::Text, Alignment::Left);
    }
    popup.WriteTexts(TextSet::English);
    if (frame.closeButton)
        if (auto* close = frame.closeButton->GetComponent<Button>())
            close->onClick.AddListener([&popup] { popup.Hide(true); });
    return popup;
}

}  // namespace Fenwold::Sudoku
