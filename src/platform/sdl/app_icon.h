#pragma once
// The game's icon as shapes (the same picture as assets/icon/fenwold-sudoku.svg), for the
// window's icon.

#include "engine/ui/draw_list.h"

namespace Fenwold {

// The icon filling a square of `size` pixels.
DrawList AppIconDrawing(float size);

}  // namespace Fenwold
