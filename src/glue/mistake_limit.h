#pragma once
// The glue's side of the mistake limit: the window in which drawn mistakes are not counted
// (the scene opens it around rebuilds of the board), the lost game's panel, which holds the
// game's clock while it shows, and the fresh count after a continue or a new game. The
// board counts (board/mistake_count.h); Lang3SG owns the objects and the class-wide values
// this works on and answers for it as the board's MistakeLimitHost and the interstitial
// placement's YaMistakeContinue.

#include <cstdint>
#include <string>

namespace Fenwold {
class Component;
class SceneObject;
}  // namespace Fenwold

namespace Fenwold::Sudoku {

// References to the owner's fields, read each time, so the scene may set them later.
struct MistakeLimitObjects {
    SceneObject* const& display;         // the counter with its caption
    SceneObject* const& panel;           // the lost game's panel
    SceneObject* const& continueButton;  // hidden while a lost game is pending
    std::int32_t& suppressed;            // not 0: drawn mistakes are not counted
    std::string& pendingAd;              // "mistake" while the continue's advertisement is due
};

class MistakeLimit {
public:
    // The window's timers belong to owner and stop with it.
    MistakeLimit(Component& owner, MistakeLimitObjects objects);

    // Opens a window of one second of game time; a second one inside it starts a second
    // timer, and the first timer to fire closes the window.
    void OpenWindow();
    void CloseWindow();
    bool IsWindowOpen() const { return objects.suppressed != 0; }

    // The third counted mistake.
    void ShowPanel();
    // The panel's continue: hidden, and the advertisement marked due; the caller asks for it.
    void AwaitContinueAd();
    // Panel, display and continue button hidden.
    void Close();
    // A count of 0, shown as "0/3", with the display and the continue button.
    void Reset();
    // With the advertisement due: clears the mark, closes and resets, and answers true.
    // Otherwise changes nothing and answers false.
    bool FinishContinue();

private:
    void HoldLostGame();
    void ReleaseLostGame();

    Component& owner;
    MistakeLimitObjects objects;
    bool lostGameHeld = false;  // the panel paused the game
};

}  // namespace Fenwold::Sudoku
