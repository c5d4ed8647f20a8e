#pragma once
// Stacks children from the top down, each keeping its height; widths fill the padded
// area or keep their own and sit by childAlignment.

#include "engine/ui/alignment.h"
#include "engine/ui/layout_group.h"

namespace Fenwold {

class VerticalLayout final : public LayoutGroup {
public:
    float spacing = 0;                          // canvas units between children
    bool stretchWidth = true;                   // children take the padded width
    Alignment childAlignment = Alignment::Top;  // horizontal part used when not stretching

    void Arrange(Vec2 containerSize) override;
};

}  // namespace Fenwold
