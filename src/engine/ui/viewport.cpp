#include "engine/ui/viewport.h"

#include <algorithm>

namespace Fenwold {

Viewport FitPortrait(int drawableWidth, int drawableHeight, float pixelsPerPoint) {
    Viewport v;
    v.pixelsPerPoint = pixelsPerPoint > 0 ? pixelsPerPoint : 1;
    v.height = std::max(drawableHeight, 1);
    v.width = std::max(drawableWidth, 1);
    const int widest = v.height * 9 / 16;
    if (v.width > widest) {
        v.x = (v.width - widest) / 2;
        v.width = std::max(widest, 1);
    }
    return v;
}

}  // namespace Fenwold
