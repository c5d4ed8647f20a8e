#pragma once
// The keys a desktop player expects: Backspace or Delete erase, Ctrl+Z undoes, N switches
// notes, H asks for a hint, Ctrl+Q quits, F1 or ? opens the list of keys. Each playing key
// presses the game screen's own button, so it goes the button's path (the hint button's
// cool-down and advertisement included) and does nothing when that button could not be
// tapped. Playing keys act only while the game screen is current and no popup or panel is
// open. Escape stays the back key (the screen manager's), the digits and arrows stay with
// the glue and the remote; F11 and Alt+Enter are the window's. Nothing here runs on a
// device that is not a desktop.

#include <string>
#include <vector>

#include "engine/component.h"

namespace Fenwold {
class Button;
class SceneObject;
}  // namespace Fenwold

namespace Fenwold::Sudoku {

class DesktopShortcuts final : public Component {
public:
    // Set with the scene; a missing one makes its key do nothing.
    Button* undoButton = nullptr;
    Button* eraseButton = nullptr;
    Button* notesButton = nullptr;
    // The first that can be tapped is pressed: the plain one or the one through an advertisement.
    std::vector<Button*> hintButtons;
    Button* teachButton = nullptr;  // T: the teaching hint
    // Panels over the game screen that are not popups (the mistakes panel, the house
    // interstitial): while one is active the playing keys rest.
    std::vector<SceneObject*> blockingPanels;
    std::string gameScreenId = "game";
    std::string helpPopupId;  // opened and closed by F1 or ?; empty: no help

    // The game screen is current, no popup is open and no blocking panel is active.
    bool PlayKeysAllowed() const;

protected:
    void OnFrame() override;

private:
    void ToggleHelp();
};

}  // namespace Fenwold::Sudoku
