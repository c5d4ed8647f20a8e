/*
 * Passes taps to the screen manager's Back() and follows its screen switches to fade the button in
 * or out. The manager is looked up again at each tap and switch, and nothing happens when there is
 * none.
 */
#include "ui/screen_back_button.h"

#include "engine/log.h"
#include "engine/ui/button.h"
#include "engine/ui/group_opacity.h"
#include "ui/screen_manager.h"
#include "ui/ui_animation.h"

namespace Fenwold {

void ScreenBackButton::OnCreate() {
    if (Button* button = GetComponent<Button>()) {
        clicked = button->onClick.Subscribe([] {
            if (ScreenManager* screens = ScreenManager::Instance()) screens->Back();
        });
    } else {
        Log::Error("[ScreenBackButton] " + Object().Name() + " has no button to go back with.");
    }
    // The manager's first Show() raises no switch, as no screen is current yet, so the starting
    // opacity is set here.
    CG().opacity = 0;
    if (ScreenManager* screens = ScreenManager::Instance()) {
        switching = screens->OnSwitchingScreens.Subscribe(
            [this](const std::string& from, const std::string& to) {
                OnSwitchingScreens(from, to);
            });
    }
}

void ScreenBackButton::OnSwitchingScreens(const std::string& fromId, const std::string& toId) {
    const ScreenManager* screens = ScreenManager::Instance();
    if (!screens) return;
    float from = 0, to = 0;
    // With home "main", going from "main" to another screen fades 0 to 1 and returning fades 1 to
    // 0; a switch between two other screens leaves the opacity alone.
    if (toId == screens->HomeScreenId()) {
        from = 1;
    } else if (fromId == screens->HomeScreenId()) {
        to = 1;
    } else {
        return;
    }
    UIAnimation& fade = UIAnimation::Alpha(CG(), from, to, fadeDuration);
    fade.style = UIAnimation::Style::EaseOut;
    fade.startOnFirstFrame = true;
    fade.Play();
}

}  // namespace Fenwold
