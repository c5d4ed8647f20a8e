#pragma once
// Where an element is and how it combines with its ancestors: the transform to canvas
// units, its rectangle, and the effective group opacity values. Walks that visit a whole
// tree build frames top-down with ChildFrame; single lookups use FrameOf.

#include "engine/ui/geometry.h"

namespace Fenwold {

class Canvas;
class RectTransform;
class SceneObject;
struct UIParts;

struct UIFrame {
    Affine2 toCanvas;   // element units (pivot at the origin) → canvas units
    Rect rect;          // the element's rectangle in its own units
    float opacity = 1;  // product of the group opacities on the way down
    bool interactive = true;
    bool catchesTaps = true;
    float canvasScale = 1;           // screen pixels per canvas unit of the enclosing canvas
    const Canvas* canvas = nullptr;  // the root canvas above, or none outside a canvas
};

// The frame of an object that is not under any canvas's parent: an empty rectangle.
UIFrame OutsideFrame();
UIFrame ChildFrame(const UIFrame& parent, const SceneObject& child);
// The same with the child's parts already at hand.
UIFrame ChildFrame(const UIFrame& parent, const UIParts& child);
UIFrame FrameOf(const SceneObject& object);

// Layout arithmetic of one rectangle inside its parent's rectangle.
Rect RectInParent(const Rect& parentRect, const RectTransform& rt);
Affine2 LocalToParent(const Rect& parentRect, const RectTransform& rt);

}  // namespace Fenwold
