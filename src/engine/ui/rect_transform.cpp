/*
 * Turns anchors, pivot, position and size into rectangles and back, and maps points between
 * screen, canvas and element units. The placement and offset methods touch only the element's own
 * fields. The query methods store nothing: each asks FrameOf for a fresh frame, which climbs
 * through the ancestors, so a changed field shows up in the next query.
 */
#include "engine/ui/rect_transform.h"

#include "engine/scene_object.h"
#include "engine/ui/ui_frame.h"

namespace Fenwold {

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {};
    sizeDelta = {};
}

void RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 size) {
    anchorMin = anchor;
    anchorMax = anchor;
    pivot = anchor;
    anchoredPosition = position;
    sizeDelta = size;
}

Vec2 RectTransform::OffsetMin() const { return anchoredPosition - Scale(sizeDelta, pivot); }

Vec2 RectTransform::OffsetMax() const {
    return anchoredPosition + Scale(sizeDelta, Vec2{1, 1} - pivot);
}

void RectTransform::SetOffsetMin(Vec2 offset) {
    // With size 100, pivot 0.5 and position 0 the edges lie at -50 and 50. Setting the minimum to
    // -30 gives change 20, size 80 and position 10, so the far edge is still 10 + 40 = 50.
    const Vec2 change = offset - OffsetMin();
    sizeDelta = sizeDelta - change;
    anchoredPosition = anchoredPosition + Scale(change, Vec2{1, 1} - pivot);
}

void RectTransform::SetOffsetMax(Vec2 offset) {
    const Vec2 change = offset - OffsetMax();
    sizeDelta = sizeDelta + change;
    // The position moves by the pivot's share of the growth, which leaves the opposite edge where
    // it was.
    anchoredPosition = anchoredPosition + Scale(change, pivot);
}

Rect RectTransform::LocalRect() const { return FrameOf(Object()).rect; }

Affine2 RectTransform::LocalToCanvas() const { return FrameOf(Object()).toCanvas; }

Quad RectTransform::CanvasCorners() const {
    const UIFrame frame = FrameOf(Object());
    return TransformRect(frame.toCanvas, frame.rect);
}

Rect RectTransform::CanvasBounds() const { return BoundsOf(CanvasCorners()); }

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 screenPixels) const {
    const UIFrame frame = FrameOf(Object());
    const auto inverse = frame.toCanvas.Inverse();
    // A transform without an inverse or a scale of zero has no answer, and ContainsScreenPoint
    // then reports false.
    if (!inverse || frame.canvasScale <= 0) return std::nullopt;
    return inverse->Apply(screenPixels / frame.canvasScale);
}

Vec2 RectTransform::LocalToScreen(Vec2 local) const {
    const UIFrame frame = FrameOf(Object());
    return frame.toCanvas.Apply(local) * frame.canvasScale;
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPixels) const {
    const auto local = ScreenToLocal(screenPixels);
    return local && LocalRect().Contains(*local);
}

RectTransform& RectOf(SceneObject& object) {
    if (auto* rt = object.GetComponent<RectTransform>()) return *rt;
    return object.AddComponent<RectTransform>();
}

RectTransform& CreateElement(SceneObject& parent, std::string name, Vec2 anchor, Vec2 position,
                             Vec2 size) {
    RectTransform& rt = parent.CreateChild(std::move(name)).AddComponent<RectTransform>();
    rt.Place(anchor, position, size);
    return rt;
}

RectTransform& CreateFilling(SceneObject& parent, std::string name) {
    RectTransform& rt = parent.CreateChild(std::move(name)).AddComponent<RectTransform>();
    rt.Stretch();
    return rt;
}

}  // namespace Fenwold
