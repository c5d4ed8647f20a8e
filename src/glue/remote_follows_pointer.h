#pragma once
// The remote (or the keyboard's arrows) and the pointer take turns: as soon as the player
// touches or clicks, the focused button lets its highlight go, so a tapped cell is never
// outshone by one the remote left focused; and a tapped board cell is where the arrows carry
// on from. The remote's next key focuses again.

#include "engine/component.h"

class SmartTV;

namespace Fenwold::Sudoku {

class PuzzleBoard;

class RemoteFollowsPointer final : public Component {
public:
    SmartTV* remote = nullptr;
    PuzzleBoard* board = nullptr;

protected:
    void OnFrame() override;
};

}  // namespace Fenwold::Sudoku
