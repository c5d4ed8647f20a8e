#pragma once
// A way out of full screen for the mouse alone: while the window is full screen, moving
// the mouse shows a small button in the top-right corner (as video players show their
// controls); a click on it leaves full screen. It hides again when the mouse rests. The
// button belongs to the window, not to the game: the game never sees its clicks.

#include <SDL.h>

#include "engine/ui/draw_list.h"

namespace Fenwold {

class FullScreenExit {
public:
    static constexpr Uint32 ShownForMs = 2500;  // after the last mouse move
    static constexpr float SizePoints = 44;
    static constexpr float MarginPoints = 12;

    void SetFullScreen(bool value);
    // The window's size in points and its drawable pixels per point.
    void SetWindow(int widthPoints, float pixelsPerPoint);
    // A mouse move at (x, y) in window points.
    void MouseMoved(float x, float y, Uint32 nowMs);
    // A primary click's press or release at (x, y): true when the button takes it. A
    // release on the button asks to leave full screen (LeaveRequested).
    bool TakesClick(bool down, float x, float y, Uint32 nowMs);
    bool LeaveRequested();  // once per click

    bool Visible(Uint32 nowMs) const;
    // Over the button: the pointer shows a hand.
    bool Hovered(Uint32 nowMs) const { return Visible(nowMs) && over; }
    // Appended over the game's picture, in drawable pixels.
    void AppendTo(DrawList& list, Uint32 nowMs) const;

private:
    bool Contains(float x, float y) const;

    bool fullScreen = false;
    int windowWidth = 0;  // points
    float pixelsPerPoint = 1;
    Uint32 lastMove = 0;
    bool moved = false;
    bool over = false;
    bool pressed = false;  // the press was on the button
    bool leave = false;
};

}  // namespace Fenwold
