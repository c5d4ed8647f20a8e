/*
 * Searches the canvases from last to first and stops at the first tap target holding the point.
 * Search carries the parent's frame down and keeps the path in step with the recursion: an element
 * is pushed before its children are tried and popped when its branch misses, so a hit leaves just
 * the chain from root to target.
 */
#include "engine/ui/hit_test.h"

#include "engine/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_frame.h"
#include "engine/ui/ui_parts.h"
#include "engine/ui/ui_walk.h"

namespace Fenwold {

namespace {
bool Inside(const UIFrame& frame, Vec2 canvasPoint) {
    // The point is taken back into the element's own space, so rotation is respected; an element
    // scaled to 0 has no inverse and is not hit.
    const auto inverse = frame.toCanvas.Inverse();
    return inverse && frame.rect.Contains(inverse->Apply(canvasPoint));
}

// Children are visited last to first before the element itself: the exact reverse of the
// drawing order.
bool Search(SceneObject& object, const UIFrame& parent, Vec2 screen, HitResult& result) {
    if (!object.ActiveSelf() || object.IsPendingDestroy()) return false;
    const UIParts parts = PartsOf(object);
    const UIFrame frame = ChildFrame(parent, parts);
    if (!frame.catchesTaps) return false;
    result.path.push_back({&object, frame.interactive});
    // At a canvasScale of 2, screen point (200, 100) is tested as (100, 50).
    const Vec2 point = screen / frame.canvasScale;
    for (size_t i = object.ChildCount(); i-- > 0;)
        if (Search(object.Child(i), frame, screen, result)) return true;
    if (parts.tapTarget && Inside(frame, point)) {
        result.target = &object;
        return true;
    }
    result.path.pop_back();
    return false;
}
}  // namespace

HitResult HitTest(const Scene& scene, Vec2 screenPixels) {
    HitResult result;
    const auto canvases = RootCanvases(scene);
    for (size_t i = canvases.size(); i-- > 0;) {
        SceneObject& root = canvases[i]->Object();
        const UIFrame parent = root.Parent() ? FrameOf(*root.Parent()) : OutsideFrame();
        if (Search(root, parent, screenPixels, result)) return result;
        result.path.clear();
    }
    return result;
}

}  // namespace Fenwold
