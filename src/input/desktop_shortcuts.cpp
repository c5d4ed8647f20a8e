/*
 * Turns key presses on a desktop into presses of the game screen's buttons. Each frame OnFrame
 * tests the keys in a fixed order: quitting and help come first and work on any screen, then
 * PlayKeysAllowed guards the rest.
 */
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

// The key went down with Ctrl (and no Alt) held at its press.
bool CtrlDown(const Input& input, KeyCode key) {
    const KeyModifiers m = input.KeyDownModifiers(key);
    // Ruling out Alt keeps AltGr, which Windows reports as Ctrl+Alt, from acting as Ctrl.
    return input.GetKeyDown(key) && m.ctrl && !m.alt;
}
// The key went down with neither Ctrl nor Alt held at its press.
bool PlainDown(const Input& input, KeyCode key) {
    const KeyModifiers m = input.KeyDownModifiers(key);
    return input.GetKeyDown(key) && !m.ctrl && !m.alt;
}

void Press(Button* button) {
    if (button) button->Press();
}

}  // namespace

bool DesktopShortcuts::PlayKeysAllowed() const {
    const ScreenManager* screens = ScreenManager::Instance();
    // No screen manager means no playing keys, whereas a missing popup manager below just counts
    // as no popup open.
    if (!screens || screens->CurrentScreenId() != gameScreenId) return false;
    if (const PopupManager* popups = PopupManager::Instance();
        popups && !popups->ActivePopups().empty())
        return false;
    return std::none_of(blockingPanels.begin(), blockingPanels.end(), [](const SceneObject* panel) {
        return panel && panel->ActiveInHierarchy();
    });
}

void DesktopShortcuts::OnFrame() {
    const Input& input = GetScene().GetInput();
    if (input.GetDeviceType() != DeviceType::Desktop || !input.AnyKeyDown()) return;
    if (CtrlDown(input, KeyCode::Q)) {
        Log::Info("[DesktopShortcuts] Ctrl+Q: quitting");
        GetScene().Quit();  // the front end shuts the scene down, so every record is saved
        return;
    }
    // Tested before PlayKeysAllowed, because the open help is itself an active popup and the same
    // key has to close it.
    if (input.GetKeyDown(KeyCode::F1) || input.GetKeyDown(KeyCode::Question)) {
        ToggleHelp();
        return;
    }
    if (!PlayKeysAllowed()) return;
    if (PlainDown(input, KeyCode::Backspace) || PlainDown(input, KeyCode::Delete))
        Press(eraseButton);
    if (CtrlDown(input, KeyCode::Z)) Press(undoButton);
    if (PlainDown(input, KeyCode::N)) Press(notesButton);
    if (PlainDown(input, KeyCode::T)) Press(teachButton);
    if (PlainDown(input, KeyCode::H)) {
        // Only the first button that can be tapped is pressed, so one H never asks for two hints.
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
    // Whether to hide or show is read from the manager's open popups, so it stays right when the
    // help was closed another way.
    if (std::find(open.begin(), open.end(), help) != open.end())
        help->Hide(true);
    else
        popups->Show(helpPopupId);
}

}  // namespace Fenwold::Sudoku
