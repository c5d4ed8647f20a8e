/*
 * Builds a viewport over the whole drawable, raising each side to at least 1 and replacing a
 * non-positive pixel ratio with 1.
 */
#include "engine/ui/viewport.h"

#include <algorithm>

namespace Fenwold {

Viewport FitScreen(int drawableWidth, int drawableHeight, float pixelsPerPoint) {
    Viewport v;
    v.pixelsPerPoint = pixelsPerPoint > 0 ? pixelsPerPoint : 1;
    v.width = std::max(drawableWidth, 1);
    v.height = std::max(drawableHeight, 1);
    return v;
}

}  // namespace Fenwold
