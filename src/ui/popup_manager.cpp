/*
 * Finds popups by id and lists the open ones. A popup enters the list once its own Show() has
 * accepted the call, and leaves it through OnPopupHiding() as its exit begins.
 */
#include "ui/popup_manager.h"

#include <algorithm>

#include "engine/log.h"

namespace Fenwold {

void PopupManager::OnCreate() {
    SingletonComponent<PopupManager>::OnCreate();
    activePopups.clear();
    for (const PopupInfo& info : popupInfos)
        if (info.popup) info.popup->Initialize();
}

Popup* PopupManager::GetPopupById(const std::string& id) const {
    for (const PopupInfo& info : popupInfos)
        if (info.popupId == id) return info.popup;
    return nullptr;
}

void PopupManager::Show(const std::string& id, const PopupData& inData, PopupClosed popupClosed) {
    Popup* popup = GetPopupById(id);
    if (!popup) {
        Log::Error("[PopupController] Popup with id " + id + " does not exist");
        return;
    }
    if (!popup->Show(inData, std::move(popupClosed))) return;
    activePopups.push_back(popup);
}

bool PopupManager::CloseActivePopup() {
    if (activePopups.empty()) return false;
    Popup* top = activePopups.back();
    if (top->CanAndroidBackClosePopup()) top->Hide(true);
    return true;
}

void PopupManager::OnPopupHiding(Popup* popup) {
    const auto last = std::find(activePopups.rbegin(), activePopups.rend(), popup);
    // Searched by pointer because a close callback may already have opened another popup above
    // this one. A reverse iterator's base() lies one element further on, hence the std::next.
    if (last != activePopups.rend()) activePopups.erase(std::next(last).base());
}

}  // namespace Fenwold
