/*
 * Drops the event system's selection in a frame whose pointer events include a press; hovering,
 * moving and releasing leave it alone.
 */
#include "app/pointer_focus.h"

#include <algorithm>

#include "engine/scene.h"
#include "engine/ui/event_system.h"

namespace Fenwold::Sudoku {

void PointerClearsFocus::OnFrame() {
    EventSystem* events = EventSystem::Of(GetScene());
    if (!events || !events->Selected()) return;
    const auto& pointers = GetScene().GetInput().PointerEvents();
    if (std::any_of(pointers.begin(), pointers.end(),
                    [](const PointerEvent& e) { return e.kind == PointerEvent::Kind::Down; }))
        events->SetSelected(nullptr);
}

}  // namespace Fenwold::Sudoku
