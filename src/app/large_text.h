#pragma once
// The game setting "text" on the screen: while it is on, the Display draws every text
// kLargeTextScale times its size; it follows the setting as soon as it changes.

#include "engine/component.h"
#include "engine/ui/event.h"

namespace Fenwold::Sudoku {

inline constexpr float kLargeTextScale = 1.3f;

class LargeTextScale final : public Component {
protected:
    void OnStart() override;

private:
    void Apply();
    Subscription settingChanged;
};

}  // namespace Fenwold::Sudoku
