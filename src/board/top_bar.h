#pragma once
// The game screen's top bar: its back button fades in as the player leaves the home screen
// and out on the way back to it.

#include <string>

#include "engine/component.h"
#include "engine/ui/event.h"

namespace Fenwold {
class GroupOpacity;
}

namespace Fenwold::Sudoku {

class TopBar final : public Component {
public:
    GroupOpacity* backButton = nullptr;  // the back button's group opacity control

    static constexpr float FadeSeconds = 0.5f;

protected:
    // Hides the back button and starts following the screen switches.
    void OnCreate() override;

private:
    void OnSwitchingScreens(const std::string& fromScreen, const std::string& toScreen);

    Subscription switching;  // ends with this component
};

}  // namespace Fenwold::Sudoku
