/*
 * Keeps the state of a mouse-operated exit button and draws it. MouseMoved notes the time and
 * whether the pointer is over the button, Visible derives from that whether it shows, and
 * TakesClick turns a press and release on it into a request that LeaveRequested hands out once.
 * Hit tests work in window points and AppendTo in drawable pixels, so SetWindow must have given
 * the window's measures first.
 */
#include "platform/sdl/full_screen_exit.h"

namespace Fenwold {

namespace {

DrawCommand Box(float x, float y, float w, float h, Rgba colour, float radius = 0) {
    DrawCommand c;
    c.shape = radius > 0 ? DrawShape::RoundedRectangle : DrawShape::Rectangle;
    c.transform.tx = x;
    c.transform.ty = y;
    c.width = w;
    c.height = h;
    c.radius = radius;
    c.colour = colour;
    return c;
}

}  // namespace

// Forgetting the last move keeps the button hidden after a switch until the mouse moves again.
void FullScreenExit::SetFullScreen(bool value) {
    if (value == fullScreen) return;
    fullScreen = value;
    moved = false;
    over = pressed = false;
}

void FullScreenExit::SetWindow(int widthPoints, float ratio) {
    windowWidth = widthPoints;
    pixelsPerPoint = ratio > 0 ? ratio : 1;
}

// In a window 800 points wide the button covers x from 744 up to but not including 788, and y from
// 12 up to 56.
bool FullScreenExit::Contains(float x, float y) const {
    const float right = static_cast<float>(windowWidth) - MarginPoints;
    return x >= right - SizePoints && x < right && y >= MarginPoints &&
           y < MarginPoints + SizePoints;
}

void FullScreenExit::MouseMoved(float x, float y, Uint32 nowMs) {
    if (!fullScreen) return;
    lastMove = nowMs;
    moved = true;
    over = Contains(x, y);
}

// Unsigned subtraction gives the right age even when the tick counter has wrapped to zero.
bool FullScreenExit::Visible(Uint32 nowMs) const {
    return fullScreen && moved && (over || pressed || nowMs - lastMove < ShownForMs);
}

bool FullScreenExit::TakesClick(bool down, float x, float y, Uint32 nowMs) {
    if (down) {
        pressed = Visible(nowMs) && Contains(x, y);
        return pressed;
    }
    // Once the button took the press it takes the release too, wherever that lands, but a release
    // elsewhere asks for nothing, so dragging away cancels.
    if (!pressed) return false;
    pressed = false;
    if (Contains(x, y)) leave = true;
    return true;
}

bool FullScreenExit::LeaveRequested() {
    const bool asked = leave;
    leave = false;
    return asked;
}

void FullScreenExit::AppendTo(DrawList& list, Uint32 nowMs) const {
    if (!Visible(nowMs)) return;
    const float p = pixelsPerPoint;
    const float size = SizePoints * p;
    const float x = (static_cast<float>(windowWidth) - MarginPoints - SizePoints) * p;
    const float y = MarginPoints * p;
    list.push_back(Box(x, y, size, size, {0.1f, 0.12f, 0.15f, over ? 0.9f : 0.7f}, 10 * p));
    // Four corners pointing inwards: the usual "leave full screen" mark.
    const Rgba white{1, 1, 1, 1};
    const float inset = size * 0.25f, arm = size * 0.2f, bar = 3 * p;
    const float left = x + inset, top = y + inset, right = x + size - inset,
                bottom = y + size - inset;
    for (int corner = 0; corner < 4; ++corner) {
        // Corners 0 to 3 are top left, top right, bottom left and bottom right.
        const bool east = corner % 2 == 1, south = corner >= 2;
        // The corner's point sits inward by the arm's length from the box's corner.
        const float cx = east ? right - arm : left + arm;
        const float cy = south ? bottom - arm : top + arm;
        const float hx = east ? cx : cx - arm;  // the arm running outwards along x
        const float vy = south ? cy : cy - arm;
        list.push_back(Box(hx, cy - bar / 2, arm, bar, white));
        list.push_back(Box(cx - bar / 2, vy, bar, arm, white));
    }
}

}  // namespace Fenwold
