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

    // A television, watched from across the room: its picture may be cropped by overscan,
    // and its text must stay readable at that distance.
    bool Television() const { return television; }
    void SetTelevision(bool on) {
        television = on;
        OnChanged.Invoke();
    }
    // The share of the width and of the height a television may crop at each edge.
    static constexpr float OverscanMargin = 0.05f;
    // The smallest text drawn, in pixels: a thirtieth of the screen height on a television
    // (36 pixels at 1080p), no limit elsewhere.
    float MinTextPixels() const { return television ? size.y / 30 : 0; }

    // Every text drawn this many times its own size (the player's large text), before the
    // television's floor; 1 draws them as laid out.
    float TextScale() const { return textScale; }
    void SetTextScale(float scale) {
        if (scale == textScale) return;
        textScale = scale;
        OnChanged.Invoke();
    }

    // The player asked the system for less motion: the interface's tweens run in a few frames.
    bool ReducedMotion() const { return reducedMotion; }
    void SetReducedMotion(bool on) { reducedMotion = on; }

    // Raised after the size or the safe area changed.
    Event<> OnChanged;

private:
    Vec2 size{1080, 1920};
    Rect safeArea{0, 0, 1080, 1920};
    bool television = false;
    float textScale = 1;
    bool reducedMotion = false;
};

}  // namespace Fenwold
