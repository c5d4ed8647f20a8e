#include "glue/remote_follows_pointer.h"

#include <algorithm>

#include "board/puzzle_board.h"
#include "engine/scene.h"
#include "engine/ui/event_system.h"
#include "input/smart_tv.h"

namespace Fenwold::Sudoku {

void RemoteFollowsPointer::OnFrame() {
    // The press takes the focus away, the release (which made the click) moves the board's
    // selection: look at both.
    const auto& pointers = GetScene().GetInput().PointerEvents();
    if (std::none_of(pointers.begin(), pointers.end(), [](const PointerEvent& e) {
            return e.kind == PointerEvent::Kind::Down || e.kind == PointerEvent::Kind::Up;
        }))
        return;
    if (EventSystem* events = EventSystem::Of(GetScene())) events->SetSelected(nullptr);
    // Once the remote has entered the board; before that its first key starts at the top.
    if (!remote || !board || remote->BottomMenu == SmartTV::NotEntered) return;
    const int row = board->SelectedCellRow(), col = board->SelectedCellCol();
    if (row < 0 || col < 0 || row > 8 || col > 8) return;
    remote->TagBoard = row * 9 + col + 1;
    remote->BottomMenu = SmartTV::BoardArea;
}

}  // namespace Fenwold::Sudoku
