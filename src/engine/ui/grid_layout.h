#pragma once
// Places children in equal cells, left to right and top to bottom, a fixed number per
// row. The block of cells sits in the container's padded area by childAlignment.

#include "engine/ui/alignment.h"
#include "engine/ui/layout_group.h"

namespace Fenwold {

class GridLayout final : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};  // canvas units
    Vec2 spacing{};           // canvas units between cells
    int columns = 0;          // cells per row; 0 or less: as many as fit in the width
    Alignment childAlignment = Alignment::TopLeft;

    // The column count Arrange uses for a container of this width.
    int ColumnsFor(float containerWidth) const;
    void Arrange(Vec2 containerSize) override;
};

}  // namespace Fenwold
