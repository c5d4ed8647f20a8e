#pragma once
// Where the game's portrait canvas sits on the window's drawable. A window wider than
// 9:16 (a landscape window, a television) shows the canvas centred with bars at the sides;
// a taller one gives the canvas all of it.

namespace Fenwold {

struct Viewport {
    int x = 0;  // drawable pixels, from the top left
    int y = 0;
    int width = 1;
    int height = 1;
    float pixelsPerPoint = 1;  // drawable pixels per window coordinate (2 on a doubled display)

    // Window coordinates (mouse events) to pixels of the engine's screen, which is the viewport.
    float ScreenX(float windowX) const { return windowX * pixelsPerPoint - static_cast<float>(x); }
    float ScreenY(float windowY) const { return windowY * pixelsPerPoint - static_cast<float>(y); }
};

Viewport FitPortrait(int drawableWidth, int drawableHeight, float pixelsPerPoint);

}  // namespace Fenwold
