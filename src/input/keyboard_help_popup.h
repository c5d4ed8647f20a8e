#pragma once
// The small overlay that lists the desktop keys (F1 or ?), a popup like the others, so the
// back key closes it and the playing keys rest while it is open. Its texts follow the
// platform's language each time it opens.

#include <array>

#include "texts/keyboard_help_texts.h"
#include "ui/popup.h"

namespace Fenwold {
class Button;
class Label;
class SceneObject;
}  // namespace Fenwold

namespace Fenwold::Sudoku {

inline constexpr const char* KeyboardHelpPopupId = "keyboard_help";

class KeyboardHelpPopup final : public Popup {
public:
    Label* titleText = nullptr;
    std::array<Label*, KeyboardHelpRowCount> keyTexts{};
    std::array<Label*, KeyboardHelpRowCount> actionTexts{};
    Button* closeButton = nullptr;  // the remote's one stop on the card
    bool inBrowser = false;         // lists only the keys a browser page gets

    void WriteTexts(TextSet set);

protected:
    void OnShowing(const PopupData& inData) override;
};

// The popup's card under `popupLayer` (the layer of the other popups), its close button wired.
KeyboardHelpPopup& BuildKeyboardHelpPopup(SceneObject& popupLayer);

}  // namespace Fenwold::Sudoku
