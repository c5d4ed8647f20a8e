#pragma once
// Which button calls which operation: the main screen, the difficulty and theme choices,
// the settings popups, the game screen's actions, the completion popup and the exit
// confirmation; the no-counting window around the board's rebuilds.

namespace Fenwold {
class Scene;
}

namespace Fenwold::Sudoku {

struct GameScene;

void WireButtons(Scene& scene, const GameScene& parts);

}  // namespace Fenwold::Sudoku
