/*
 * Places children one below the other by rewriting their anchors, size and position, with y
 * carrying the next free top edge.
 */
#include "engine/ui/vertical_layout.h"

#include "engine/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_frame.h"

namespace Fenwold {

void VerticalLayout::Arrange(Vec2 containerSize) {
    const Rect container{0, 0, containerSize.x, containerSize.y};
    const float freeWidth = containerSize.x - static_cast<float>(padding.left + padding.right);
    const float alignX = AlignmentFraction(childAlignment).x;
    float y = static_cast<float>(padding.top);
    for (RectTransform* rt : LaidOutChildren()) {
        // The size the child has now, before its anchors are pinned to the top left.
        const Vec2 size = RectInParent(container, *rt).Size();
        const float width = stretchWidth ? freeWidth : size.x;
        // With padding 10 each side of 200, freeWidth is 180; a child 100 wide at alignX 0.5
        // starts at 10 + 40 = 50.
        const float x = static_cast<float>(padding.left) + (freeWidth - width) * alignX;
        rt->anchorMin = {0, 0};
        rt->anchorMax = {0, 0};
        rt->sizeDelta = {width, size.y};
        // Position refers to the pivot, so its distance from the top-left corner is added.
        rt->anchoredPosition = Vec2{x, y} + Scale(rt->sizeDelta, rt->pivot);
        y += size.y + spacing;
    }
}

}  // namespace Fenwold
