#pragma once
// Sets a switch from a stored value without animation and before anyone listens, so nothing
// is written back, then hands its changes to `changed`.

#include <functional>

#include "board/toggle_slider.h"
#include "engine/ui/event.h"

namespace Fenwold::Sudoku {

inline Subscription BindToggle(ToggleSlider* toggle, bool value,
                               std::function<void(bool)> changed) {
    if (!toggle) return {};
    toggle->SetToggle(value, false);
    return toggle->OnValueChanged.Subscribe(std::move(changed));
}

}  // namespace Fenwold::Sudoku
