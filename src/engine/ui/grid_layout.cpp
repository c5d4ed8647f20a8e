/*
 * Sizes a grid of equal cells, aligns it as one block in the padded area, then writes each child's
 * anchors, size and position. ColumnsFor never returns less than 1, so Arrange can divide by it.
 */
#include "engine/ui/grid_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/rect_transform.h"

namespace Fenwold {

int GridLayout::ColumnsFor(float containerWidth) const {
    if (columns > 0) return columns;
    const float free = containerWidth - static_cast<float>(padding.left + padding.right);
    const float step = cellSize.x + spacing.x;
    if (step <= 0) return 1;
    // The last cell needs no gap after it, so one spacing is added back: 430 free with cells of
    // 100 and gaps of 10 gives 440 / 110 = 4.
    return std::max(1, static_cast<int>(std::floor((free + spacing.x) / step)));
}

void GridLayout::Arrange(Vec2 containerSize) {
    const auto children = LaidOutChildren();
    if (children.empty()) return;
    const int count = static_cast<int>(children.size());
    const int cols = ColumnsFor(containerSize.x);
    const int usedCols = std::min(cols, count);
    // Rounds up: 7 children in 3 columns give 9 / 3 = 3 rows.
    const int rows = (count + cols - 1) / cols;
    const Vec2 block{
        static_cast<float>(usedCols) * cellSize.x + static_cast<float>(usedCols - 1) * spacing.x,
        static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y};
    const Vec2 area{containerSize.x - static_cast<float>(padding.left + padding.right),
                    containerSize.y - static_cast<float>(padding.top + padding.bottom)};
    const Vec2 start = Vec2{static_cast<float>(padding.left), static_cast<float>(padding.top)} +
                       Scale(area - block, AlignmentFraction(childAlignment));
    for (int i = 0; i < count; ++i) {
        RectTransform& rt = *children[static_cast<size_t>(i)];
        const Vec2 cell{static_cast<float>(i % cols) * (cellSize.x + spacing.x),
                        static_cast<float>(i / cols) * (cellSize.y + spacing.y)};
        rt.anchorMin = {0, 0};
        rt.anchorMax = {0, 0};
        rt.sizeDelta = cellSize;
        // The position is the pivot's: cells of 100, gaps of 10 and a pivot of 0.5 put column 2 at
        // start + 270.
        rt.anchoredPosition = start + cell + Scale(cellSize, rt.pivot);
    }
}

}  // namespace Fenwold
