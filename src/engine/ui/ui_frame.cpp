/*
 * Computes frames from the top down: each child's frame starts as a copy of its parent's, then a
 * canvas or rectangle replaces the geometry and a group narrows the opacity and input flags. An
 * object with none of these passes its parent's frame on unchanged.
 */
#include "engine/ui/ui_frame.h"

#include "engine/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/group_opacity.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_parts.h"

namespace Fenwold {

Rect RectInParent(const Rect& parentRect, const RectTransform& rt) {
    // In a parent 200 wide, anchors 0 to 1 with sizeDelta -20 give 180; with pivot 0.5 the
    // rectangle runs from -90 to 90.
    const Vec2 size = Scale(parentRect.Size(), rt.anchorMax - rt.anchorMin) + rt.sizeDelta;
    return {-rt.pivot.x * size.x, -rt.pivot.y * size.y, size.x, size.y};
}

Affine2 LocalToParent(const Rect& parentRect, const RectTransform& rt) {
    const Vec2 anchorPoint =
        parentRect.Min() + Scale(parentRect.Size(), Lerp(rt.anchorMin, rt.anchorMax, rt.pivot));
    const Vec2 pivotAt = anchorPoint + rt.anchoredPosition;
    // The rightmost factor acts first, so a point is scaled, then rotated, then moved to the
    // pivot's place.
    Affine2 m = Affine2::Translation(pivotAt);
    if (rt.rotationZ != 0) m = m * Affine2::Rotation(rt.rotationZ);
    if (rt.localScale.x != 1 || rt.localScale.y != 1)
        m = m * Affine2::Scaling(rt.localScale.x, rt.localScale.y);
    return m;
}

UIFrame OutsideFrame() { return UIFrame{}; }

UIFrame ChildFrame(const UIFrame& parent, const SceneObject& child) {
    return ChildFrame(parent, PartsOf(child));
}

UIFrame ChildFrame(const UIFrame& parent, const UIParts& parts) {
    UIFrame frame = parent;
    // Only the outermost canvas starts a new coordinate space; a nested one is placed by its
    // rectangle like any element.
    if (parts.canvas && !parent.canvas) {
        frame.toCanvas = Affine2{};
        frame.rect = {0, 0, parts.canvas->Size().x, parts.canvas->Size().y};
        frame.canvasScale = parts.canvas->ScaleFactor();
        frame.canvas = parts.canvas;
    } else if (parts.rect) {
        frame.toCanvas = parent.toCanvas * LocalToParent(parent.rect, *parts.rect);
        frame.rect = RectInParent(parent.rect, *parts.rect);
    }
    if (parts.group) {
        frame.opacity *= parts.group->opacity;
        frame.interactive = frame.interactive && parts.group->interactive;
        frame.catchesTaps = frame.catchesTaps && parts.group->catchesTaps;
    }
    return frame;
}

UIFrame FrameOf(const SceneObject& object) {
    const SceneObject* parent = object.Parent();
    return ChildFrame(parent ? FrameOf(*parent) : OutsideFrame(), object);
}

}  // namespace Fenwold
