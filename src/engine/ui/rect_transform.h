#pragma once
// The rectangle of a UI element, placed inside its parent's rectangle.
//
// Coordinates are canvas units with y growing downwards. Anchors are fractions of the
// parent's rectangle ((0, 0) its top-left corner, (1, 1) its bottom-right corner); the
// pivot is a fraction of the element's own rectangle and is the point that is positioned,
// scaled and rotated about. The element's size is the anchors' span in the parent plus
// sizeDelta, so with coinciding anchors sizeDelta is the whole size.

#include <optional>
#include <string>

#include "engine/component.h"
#include "engine/ui/geometry.h"

namespace Fenwold {

class RectTransform final : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};   // canvas units: the pivot's offset from its anchor point
    Vec2 sizeDelta{100, 100};  // canvas units
    Vec3 localScale{1, 1, 1};
    float rotationZ = 0;  // degrees, clockwise on screen

    // Placement shortcuts.
    void Stretch();  // fill the parent: anchors (0, 0)…(1, 1), no offsets
    // Anchors and pivot at `anchor` (a fraction of the parent), pivot `position` off it.
    void Place(Vec2 anchor, Vec2 position, Vec2 size);

    // Edge offsets from the anchors: the top-left corner relative to the anchorMin point,
    // the bottom-right corner relative to the anchorMax point. Setting one keeps the other.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsetMin(Vec2 offset);
    void SetOffsetMax(Vec2 offset);

    // The rectangle in the element's own units, relative to its pivot (before scale and
    // rotation), as laid out in its parent now.
    Rect LocalRect() const;
    Vec2 Size() const { return LocalRect().Size(); }

    // From the element's own units (pivot at the origin) to canvas units.
    Affine2 LocalToCanvas() const;
    Quad CanvasCorners() const;  // top-left, top-right, bottom-right, bottom-left
    Rect CanvasBounds() const;
    // Screen pixels of the front end (origin top left) to the element's own units; none
    // when the element is scaled to nothing.
    std::optional<Vec2> ScreenToLocal(Vec2 screenPixels) const;
    Vec2 LocalToScreen(Vec2 local) const;
    bool ContainsScreenPoint(Vec2 screenPixels) const;
};

// The element's rectangle, added with its defaults when the object has none.
RectTransform& RectOf(SceneObject& object);

// A new child element with a rectangle: anchored at `anchor` (a fraction of the parent,
// also the pivot), `position` off it, `size` big.
RectTransform& CreateElement(SceneObject& parent, std::string name, Vec2 anchor = {0.5f, 0.5f},
                             Vec2 position = {}, Vec2 size = {100, 100});
// A new child element that fills its parent.
RectTransform& CreateFilling(SceneObject& parent, std::string name);

}  // namespace Fenwold
