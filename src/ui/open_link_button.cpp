/*
 * Wires the button's click to opening the address through the scene's platform service; with no
 * button, address or platform it logs the reason and opens nothing.
 */
#include "ui/open_link_button.h"

#include "engine/log.h"
#include "engine/platform.h"
#include "engine/scene.h"
#include "engine/ui/button.h"

namespace Fenwold {

void OpenLinkButton::OnStart() {
    Button* button = GetComponent<Button>();
    if (!button) {
        Log::Error("[OpenLinkButton] " + Object().Name() + " has no button.");
        return;
    }
    clicked = button->onClick.Subscribe([this] { Open(); });
}

void OpenLinkButton::Open() const {
    if (url.empty()) {
        Log::Warning("[OpenLinkButton] No web address is set on " + Object().Name());
        return;
    }
    // Looked up at the tap, so the service need not exist when the button starts.
    Platform* platform = GetScene().Service<Platform>();
    if (!platform) {
        Log::Error("[OpenLinkButton] No platform to open " + url);
        return;
    }
    platform->OpenUrl(url);
}

}  // namespace Fenwold
