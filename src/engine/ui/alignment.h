#pragma once
// Where content sits inside a rectangle: text in a label, children in a layout container.

#include "engine/ui/geometry.h"

namespace Fenwold {

enum class Alignment {
    TopLeft = 0,
    Top = 1,
    TopRight = 2,
    Left = 3,
    Center = 4,
    Right = 5,
    BottomLeft = 6,
    Bottom = 7,
    BottomRight = 8,
};

// The alignment as fractions of the free space: (0, 0) top left … (1, 1) bottom right.
constexpr Vec2 AlignmentFraction(Alignment alignment) {
    const int v = static_cast<int>(alignment);
    return {static_cast<float>(v % 3) * 0.5f, static_cast<float>(v / 3) * 0.5f};
}

}  // namespace Fenwold
