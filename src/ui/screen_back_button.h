#pragma once
// The generic back button: goes back when tapped, and fades in as the player leaves the
// home screen and out on the way home. Only its opacity changes; it stays tappable while
// transparent.

#include <string>

#include "engine/ui/event.h"
#include "ui/ui_view.h"

namespace Fenwold {

class ScreenBackButton final : public UIView {
public:
    float fadeDuration = 0.5f;  // seconds

protected:
    void OnCreate() override;

private:
    void OnSwitchingScreens(const std::string& fromId, const std::string& toId);

    Subscription clicked;
    Subscription switching;
};

}  // namespace Fenwold
