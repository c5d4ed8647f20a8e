#include "glue/exit_confirmation.h"

#include "engine/key_code.h"
#include "engine/scene.h"
#include "ui/popup.h"
#include "ui/popup_manager.h"
#include "ui/screen_manager.h"

namespace Fenwold::Sudoku {

void ExitConfirmation::OnCreate() {
    frameHook = GetScene().AddFrameHook(FramePhase::BeforeComponents, [this] { CheckBackKey(); });
}

void ExitConfirmation::OnDestroy() { GetScene().RemoveFrameHook(frameHook); }

void ExitConfirmation::CheckBackKey() {
    PopupManager* popups = PopupManager::Instance();
    Popup* popup = popups ? popups->GetPopupById(popupId) : nullptr;
    if (!popup) return;
    if (justOpened) {
        popup->canAndroidBackClosePopup = true;
        justOpened = false;
    }
    if (!GetScene().GetInput().GetKeyDown(BackKey)) return;
    ScreenManager* screens = ScreenManager::Instance();
    if (!screens || !popups->ActivePopups().empty()) return;
    if (screens->CurrentScreenId() != screens->HomeScreenId()) return;
    // For this frame a popup the back key may not close, so the screen manager's look at
    // the same key is swallowed by it.
    popup->canAndroidBackClosePopup = false;
    popups->Show(popupId);
    justOpened = true;
}

}  // namespace Fenwold::Sudoku
