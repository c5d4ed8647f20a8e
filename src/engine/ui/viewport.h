#pragma once
// Where the engine's screen sits on the window's drawable: all of it, whatever its shape.
// The interface lays itself out for a portrait or a landscape screen, so a wide window (a
// desktop, a television) is used to its edges rather than showing a column between bars.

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

Viewport FitScreen(int drawableWidth, int drawableHeight, float pixelsPerPoint);

}  // namespace Fenwold
