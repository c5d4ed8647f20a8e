/*
 * Works out how many screen pixels make one canvas unit, and from that the canvas size, anew on
 * each call, so a changed screen size needs no notice.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/scene.h"
#include "engine/ui/display.h"
#include "engine/ui/layout_group.h"

namespace Fenwold {

Vec2 Canvas::ScreenSize() const {
    const Display* display = Object().GetScene().Service<Display>();
    return display ? display->Size() : referenceResolution;
}

bool Canvas::Landscape() const {
    const Vec2 screen = ScreenSize();
    return screen.x > screen.y;
}

Vec2 Canvas::Reference() const {
    const bool wide = landscapeReference.x > 0 && landscapeReference.y > 0 && Landscape();
    return wide ? landscapeReference : referenceResolution;
}

// The smaller ratio lets the whole reference fit: a 1080 × 2400 screen with reference 1080 × 1920
// gives min(1, 1.25) = 1, and Size is then 1080 × 2400. The result is kept above 0 because Size
// divides by it.
float Canvas::ScaleFactor() const {
    const Vec2 screen = ScreenSize();
    const Vec2 reference = Reference();
    if (reference.x <= 0 || reference.y <= 0) return 1;
    const float scale = std::min(screen.x / reference.x, screen.y / reference.y);
    return scale > 0 ? scale : 1;
}

Vec2 Canvas::Size() const { return ScreenSize() / ScaleFactor(); }

void Canvas::OnCreate() {
    layoutHook =
        GetScene().AddFrameHook(FramePhase::AfterComponents, [this] { ApplyLayout(Object()); });
}

// The hook captures this, so it must not outlive the canvas.
void Canvas::OnDestroy() { GetScene().RemoveFrameHook(layoutHook); }

}  // namespace Fenwold
