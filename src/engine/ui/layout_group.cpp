#include "engine/ui/layout_group.h"

#include "engine/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_frame.h"
#include "engine/ui/ui_walk.h"

namespace Fenwold {

std::vector<RectTransform*> LayoutGroup::LaidOutChildren() const {
    std::vector<RectTransform*> list;
    const SceneObject& self = Object();
    list.reserve(self.ChildCount());
    for (size_t i = 0; i < self.ChildCount(); ++i) {
        SceneObject& child = self.Child(i);
        if (!child.ActiveSelf()) continue;
        if (auto* rt = child.GetComponent<RectTransform>()) list.push_back(rt);
    }
    return list;
}

namespace {
void LayOut(SceneObject& object, const UIFrame& parent) {
    if (!object.ActiveSelf()) return;
    if (auto* group = object.GetComponent<LayoutGroup>()) {
        group->Arrange(ChildFrame(parent, object).rect.Size());
    }
    // After arranging: the children's frames depend on what the container just did.
    const UIFrame frame = ChildFrame(parent, object);
    for (size_t i = 0; i < object.ChildCount(); ++i) LayOut(object.Child(i), frame);
}
}  // namespace

void ApplyLayout(SceneObject& root) {
    const SceneObject* parent = root.Parent();
    LayOut(root, parent ? FrameOf(*parent) : OutsideFrame());
}

void ApplyLayout(Scene& scene) {
    for (const Canvas* canvas : RootCanvases(scene)) ApplyLayout(canvas->Object());
}

}  // namespace Fenwold
