#pragma once
// Opens popups by id with input data and an optional close callback, keeps the open ones
// (most recent last) and closes the top one for the back key.

#include <string>
#include <vector>

#include "save/singleton_component.h"
#include "ui/popup.h"

namespace Fenwold {

struct PopupInfo {
    std::string popupId;
    Popup* popup = nullptr;
};

class PopupManager final : public SingletonComponent<PopupManager> {
public:
    std::vector<PopupInfo> popupInfos;  // set with the scene

    void Show(const std::string& id) { Show(id, {}, nullptr); }
    void Show(const std::string& id, const PopupData& inData) { Show(id, inData, nullptr); }
    void Show(const std::string& id, const PopupData& inData, PopupClosed popupClosed);
    // The back key: false when nothing is open; otherwise closes the top popup if it
    // allows it, and answers true either way (a popup that may not close still takes the key).
    bool CloseActivePopup();
    void OnPopupHiding(Popup* popup);
    Popup* GetPopupById(const std::string& id) const;
    const std::vector<Popup*>& ActivePopups() const { return activePopups; }

protected:
    // Every popup initialised (hidden and inactive), in list order.
    void OnCreate() override;

private:
    std::vector<Popup*> activePopups;
};

}  // namespace Fenwold
