#pragma once
// The root of a UI tree. A canvas covers the whole screen; its units are chosen so that
// its reference resolution fits on the screen (portrait 1080 × 1920 by default; on a
// screen wider than tall the landscape reference, when one is set), and the scale factor
// is the number of screen pixels per canvas unit. Canvas units have their
// origin at the top-left corner of the screen with y growing downwards.
//
// Several canvases are drawn in ascending sortOrder (later ones on top, and hit first);
// equal orders follow the scene's tree order. A canvas inside another canvas is an
// ordinary element of the outer one.

#include "engine/component.h"
#include "engine/ui/geometry.h"

namespace Fenwold {

class Canvas final : public Component {
public:
    Vec2 referenceResolution{1080, 1920};  // canvas units that always fit on the screen
    Vec2 landscapeReference{};             // the same on a wider screen; zero: the one above
    int sortOrder = 0;

    // The screen is wider than tall.
    bool Landscape() const;
    // The reference resolution in use on the screen now.
    Vec2 Reference() const;

    float ScaleFactor() const;  // screen pixels per canvas unit
    Vec2 Size() const;          // canvas units covering the screen
    Vec2 ScreenSize() const;    // pixels

protected:
    // Lays its tree out after every frame, so what is drawn matches what was set.
    void OnCreate() override;
    void OnDestroy() override;

private:
    int layoutHook = 0;
};

}  // namespace Fenwold
