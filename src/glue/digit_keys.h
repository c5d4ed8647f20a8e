#pragma once
// The desktop digit keys: 1 to 9 on the main row or the keypad act as taps on the number
// buttons of the board (tagged "101" to "109"), all of a frame's in ascending order.
// Remotes are served by the remote navigation; phones and consoles have no digit row.

namespace Fenwold {
class Scene;
class SceneObject;
}  // namespace Fenwold

namespace Fenwold::Sudoku {

// Run each frame. Digits reach the board only while the game screen is current with no
// popup open and lostGamePanel (may be null) down; a hidden number button takes none.
void TypeDigitKeys(Scene& scene, const SceneObject* lostGamePanel);

}  // namespace Fenwold::Sudoku
