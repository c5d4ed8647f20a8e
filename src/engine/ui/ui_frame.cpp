#include "engine/ui/ui_frame.h"

#include <typeinfo>

#include "engine/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/group_opacity.h"
#include "engine/ui/rect_transform.h"

namespace Fenwold {

namespace {
// The three layout components of an object, found in one pass (walks call this a lot;
// the classes are final, so comparing types is enough).
struct LayoutParts {
    const RectTransform* rect = nullptr;
    const GroupOpacity* group = nullptr;
    const Canvas* canvas = nullptr;
};

LayoutParts PartsOf(const SceneObject& object) {
    LayoutParts parts;
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        const Component& c = object.ComponentAt(i);
        const std::type_info& type = typeid(c);
        if (type == typeid(RectTransform)) {
            if (!parts.rect) parts.rect = static_cast<const RectTransform*>(&c);
        } else if (type == typeid(GroupOpacity)) {
            if (!parts.group) parts.group = static_cast<const GroupOpacity*>(&c);
        } else if (type == typeid(Canvas)) {
            if (!parts.canvas) parts.canvas = static_cast<const Canvas*>(&c);
        }
    }
    return parts;
}
}  // namespace

Rect RectInParent(const Rect& parentRect, const RectTransform& rt) {
    const Vec2 size = Scale(parentRect.Size(), rt.anchorMax - rt.anchorMin) + rt.sizeDelta;
    return {-rt.pivot.x * size.x, -rt.pivot.y * size.y, size.x, size.y};
}

Affine2 LocalToParent(const Rect& parentRect, const RectTransform& rt) {
    const Vec2 anchorPoint =
        parentRect.Min() + Scale(parentRect.Size(), Lerp(rt.anchorMin, rt.anchorMax, rt.pivot));
    const Vec2 pivotAt = anchorPoint + rt.anchoredPosition;
    Affine2 m = Affine2::Translation(pivotAt);
    if (rt.rotationZ != 0) m = m * Affine2::Rotation(rt.rotationZ);
    if (rt.localScale.x != 1 || rt.localScale.y != 1)
        m = m * Affine2::Scaling(rt.localScale.x, rt.localScale.y);
    return m;
}

UIFrame OutsideFrame() { return UIFrame{}; }

UIFrame ChildFrame(const UIFrame& parent, const SceneObject& child) {
    const LayoutParts parts = PartsOf(child);
    UIFrame frame = parent;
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
