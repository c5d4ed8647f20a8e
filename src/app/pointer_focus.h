#pragma once
// The remote's focus is for the remote: as soon as the player touches or clicks, the focused
// button lets its highlight go, so a tapped cell is never outshone by one the remote left
// focused. The remote's next key focuses again.

#include "engine/component.h"

namespace Fenwold::Sudoku {

class PointerClearsFocus final : public Component {
protected:
    void OnFrame() override;
};

}  // namespace Fenwold::Sudoku
