/*
 * Fades a back button as screens change: creation hides it and subscribes to the screen manager,
 * and each switch out of or into the main screen then plays one fade.
 */
#include "board/top_bar.h"

#include "engine/ui/group_opacity.h"
#include "game/scene_instance.h"
#include "ui/screen_manager.h"
#include "ui/ui_animation.h"

namespace Fenwold::Sudoku {

namespace {
constexpr const char* kMainScreenId = "main";
}

void TopBar::OnCreate() {
    if (backButton) backButton->opacity = 0;
    if (ScreenManager* screens = InstanceIfAny<ScreenManager>()) {
        switching = screens->OnSwitchingScreens.Subscribe(
            [this](const std::string& from, const std::string& to) {
                OnSwitchingScreens(from, to);
            });
    }
}

void TopBar::OnSwitchingScreens(const std::string& fromScreen, const std::string& toScreen) {
    if (!backButton) return;
    float from = 0, to = 0;
    if (fromScreen == kMainScreenId) {
        to = 1;
    } else if (toScreen == kMainScreenId) {
        from = 1;
    } else {
        // Between two other screens the opacity is left alone; a fade from 0 here would make a
        // visible button blink.
        return;
    }
    UIAnimation& fade = UIAnimation::Alpha(*backButton, from, to, FadeSeconds);
    fade.style = UIAnimation::Style::EaseOut;
    fade.startOnFirstFrame = true;
    fade.Play();
}

}  // namespace Fenwold::Sudoku
