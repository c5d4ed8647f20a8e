#include "input/desktop_shortcuts.h"

#include <algorithm>

#include "engine/input.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "ui/popup.h"
#include "ui/popup_manager.h"
#include "ui/screen_manager.h"

namespace Fenwold::Sudoku {

namespace {

bool Ctrl(const Input& input) {
    return input.GetKey(KeyCode::LeftControl) || input.GetKey(KeyCode::RightControl);
}
bool Alt(const Input& input) {
    return input.GetKey(KeyCode::LeftAlt) || input.GetKey(KeyCode::RightAlt);
}

void Press(Button* button) {
    if (button) button->Press();
}

}  // namespace

bool DesktopShortcuts::PlayKeysAllowed() const {
    const ScreenManager* screens = ScreenManager::Instance();
    if (!screens || screens->CurrentScreenId() != gameScreenId) return false;
    if (const PopupManager* popups = PopupManager::Instance(); popups && !popups->ActivePopups().empty())
        return false;
    return std::none_of(blockingPanels.begin(), blockingPanels.end(),
                        [](const SceneObject* panel) { return panel && panel->ActiveInHierarchy(); });
}

void DesktopShortcuts::OnFrame() {
    const Input& input = GetScene().GetInput();
    if (input.GetDeviceType() != DeviceType::Desktop || !input.AnyKeyDown()) return;
    const bool ctrl = Ctrl(input);
    const bool plain = !ctrl && !Alt(input);
    if (ctrl && input.GetKeyDown(KeyCode::Q)) {
        Log::Info("[DesktopShortcuts] Ctrl+Q: quitting");
        GetScene().Quit();  // the front end shuts the scene down, so every record is saved
        return;
    }
    if (input.GetKeyDown(KeyCode::F1) || input.GetKeyDown(KeyCode::Question)) {
        ToggleHelp();
        return;
    }
    if (!PlayKeysAllowed()) return;
    if (plain && (input.GetKeyDown(KeyCode::Backspace) || input.GetKeyDown(KeyCode::Delete)))
        Press(eraseButton);
    if (ctrl && input.GetKeyDown(KeyCode::Z)) Press(undoButton);
    if (plain && input.GetKeyDown(KeyCode::N)) Press(notesButton);
    if (plain && input.GetKeyDown(KeyCode::T)) Press(teachButton);
    if (plain && input.GetKeyDown(KeyCode::H)) {
        auto it = std::find_if(hintButtons.begin(), hintButtons.end(),
                               [](const Button* b) { return b && b->IsInteractable(); });
        if (it != hintButtons.end()) (*it)->Press();
    }
}

void DesktopShortcuts::ToggleHelp() {
    PopupManager* popups = PopupManager::Instance();
    if (!popups || helpPopupId.empty()) return;
    Popup* help = popups->GetPopupById(helpPopupId);
    if (!help) return;
    const auto& open = popups->ActivePopups();
    if (std::find(open.begin(), open.end(), help) != open.end())
        help->Hide(true);
    else
        popups->Show(helpPopupId);
}

}  // namespace Fenwold::Sudoku
