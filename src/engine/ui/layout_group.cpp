/*
 * Runs one layout pass from each root canvas down. LayOut works out an element's rectangle, lets
 * its layout group arrange the children, and only then visits them, because a child's rectangle is
 * computed from the values Arrange has just written.
 */
#include "engine/ui/layout_group.h"

#include "engine/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_frame.h"
#include "engine/ui/ui_parts.h"
#include "engine/ui/ui_walk.h"

namespace Fenwold {

std::vector<RectTransform*> LayoutGroup::LaidOutChildren() const {
    std::vector<RectTransform*> list;
    const SceneObject& self = Object();
    list.reserve(self.ChildCount());
    for (size_t i = 0; i < self.ChildCount(); ++i) {
        SceneObject& child = self.Child(i);
        if (!child.ActiveSelf()) continue;
        if (RectTransform* rt = PartsOf(child).rect) list.push_back(rt);
    }
    return list;
}

namespace {
// Only sizes matter here: a container arranges by its own size, which its own arranging
// does not change, and its children's sizes follow from it.
void LayOut(SceneObject& object, const Rect& parentRect, bool insideCanvas) {
    if (!object.ActiveSelf()) return;
    const UIParts parts = PartsOf(object);
    Rect rect = parentRect;
    // The outermost canvas takes its own size; a canvas nested in it falls through to the branch
    // below and is sized by its rectangle.
    if (parts.canvas && !insideCanvas) {
        rect = {0, 0, parts.canvas->Size().x, parts.canvas->Size().y};
        insideCanvas = true;
    } else if (parts.rect) {
        rect = RectInParent(parentRect, *parts.rect);
    }
    if (parts.layout) parts.layout->Arrange(rect.Size());
    for (size_t i = 0; i < object.ChildCount(); ++i) LayOut(object.Child(i), rect, insideCanvas);
}
}  // namespace

void ApplyLayout(SceneObject& root) {
    const SceneObject* parent = root.Parent();
    // The parent's frame supplies the rectangle and tells whether a canvas already lies above, so
    // a subtree can be laid out on its own.
    const UIFrame frame = parent ? FrameOf(*parent) : OutsideFrame();
    LayOut(root, frame.rect, frame.canvas != nullptr);
}

void ApplyLayout(Scene& scene) {
    for (const Canvas* canvas : RootCanvases(scene)) ApplyLayout(canvas->Object());
}

}  // namespace Fenwold
