#pragma once
// Asks before the back key leaves the game: on the home screen with no popup open, the back
// key opens the exit confirmation instead of quitting at once; its yes button quits and its
// no button (or the back key again) closes it. A remote's back key is easily pressed once
// too often, and the confirmation is what the remote navigation expects to find.

#include <string>

#include "engine/component.h"

namespace Fenwold::Sudoku {

class ExitConfirmation final : public Component {
public:
    std::string popupId;  // the exit confirmation among the popup manager's popups

protected:
    // Looks at the back key before any component's frame, so the screen manager then finds
    // the confirmation open and does not quit.
    void OnCreate() override;
    void OnDestroy() override;

private:
    void CheckBackKey();

    int frameHook = 0;
    bool justOpened = false;  // the back key that opened it must not close it in that frame
};

}  // namespace Fenwold::Sudoku
