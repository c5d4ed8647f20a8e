#pragma once
// The screen the interface is shown on: its size and safe area in pixels. The front end
// registers one on the scene (Scene::SetService<Display>) and updates it when the window
// changes; without one, canvases use their reference resolution as the screen.

#include "engine/ui/event.h"
#include "engine/ui/geometry.h"

namespace Fenwold {

class Display {
public:
    Display() = default;
    explicit Display(Vec2 sizePixels)
        : size(sizePixels), safeArea{0, 0, sizePixels.x, sizePixels.y} {}

    Vec2 Size() const { return size; }  // pixels
    // The part of the screen not covered by notches and system bars, in pixels, with the
    // origin at the top left like everything else here.
    Rect SafeArea() const { return safeArea; }

    // A new size makes the whole screen safe until SetSafeArea says otherwise.
    void SetSize(Vec2 sizePixels) {
        size = sizePixels;
        safeArea = {0, 0, sizePixels.x, sizePixels.y};
        OnChanged.Invoke();
    }
    void SetSafeArea(Rect pixels) {
        safeArea = pixels;
        OnChanged.Invoke();
    }

    // Raised after the size or the safe area changed.
    Event<> OnChanged;

private:
    Vec2 size{1080, 1920};
    Rect safeArea{0, 0, 1080, 1920};
};

}  // namespace Fenwold
