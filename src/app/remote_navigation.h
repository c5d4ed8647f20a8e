#pragma once
// The television remote's navigation over the game's screens and panels (SmartTV), with
// every button and panel it moves among.

namespace Fenwold {
class SceneObject;
}
class SmartTV;

namespace Fenwold::Sudoku {

struct InterfaceLayout;

// Adds SmartTV to `object`. The hint it presses is the one the game screen offers, the hint
// through an advertisement. The main screen's statistics, settings and theme buttons are
// left out: the remote never reaches them, and hiding their images (what SmartTV does to
// them) would leave them without a tap target for the mouse and touch.
SmartTV& AddRemoteNavigation(SceneObject& object, const InterfaceLayout& ui);

}  // namespace Fenwold::Sudoku
