#pragma once
// Reads the scene's UI tree into a draw list: images and labels of every drawn element, in
// draw order, in drawable pixels. Reading only; the frame hooks have laid everything out.

#include "engine/scene.h"
#include "engine/ui/draw_list.h"

namespace Fenwold {

// originX/Y: where the engine's screen (the viewport) begins on the drawable, in pixels.
DrawList BuildDrawList(const Scene& scene, float originX = 0, float originY = 0);

}  // namespace Fenwold
