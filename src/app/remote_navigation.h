#pragma once
// The television remote's navigation over the game's screens and panels (SmartTV), with
// every button and panel it moves among.

namespace Fenwold {
class Button;
class SceneObject;
}  // namespace Fenwold
class SmartTV;

namespace Fenwold::Sudoku {

struct InterfaceLayout;

// What the remote reaches beyond the interface's own screens and popups.
struct RemoteExtras {
    SceneObject* outOfHintsPopup = nullptr;  // the not-enough-hints popup
    Button* outOfHintsReward = nullptr;
    Button* outOfHintsClose = nullptr;
    SceneObject* adPanel = nullptr;            // the full-screen advertisement
    SceneObject* keyboardHelpPopup = nullptr;  // the list of desktop keys (F1 or ?)
    Button* keyboardHelpClose = nullptr;
};

// Adds SmartTV to `object`. The hint it presses is the one the game screen offers, the hint
// through an advertisement. The main screen's statistics, settings and theme buttons are
// given as the remote's own round buttons, not as the three whose images it hides at start
// (that would leave them without a tap target for the mouse and touch). Each settings
// switch gets a button that only carries the focus.
SmartTV& AddRemoteNavigation(SceneObject& object, const InterfaceLayout& ui,
                             const RemoteExtras& extras = {});

}  // namespace Fenwold::Sudoku
