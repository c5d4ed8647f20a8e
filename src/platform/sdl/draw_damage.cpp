#include "platform/sdl/draw_damage.h"

#include <algorithm>
#include <cmath>

namespace Fenwold {

namespace {
constexpr float EdgeMargin = 2;  // pixels: fading fringes and rounding to whole pixels

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    if (a.w <= 0 || a.h <= 0) return b;
    if (b.w <= 0 || b.h <= 0) return a;
    SDL_Rect out{};
    SDL_UnionRect(&a, &b, &out);
    return out;
}
}  // namespace

SDL_Rect CommandBounds(const DrawCommand& c) {
    const Affine& m = c.transform;
    const float xs[] = {m.MapX(0, 0), m.MapX(c.width, 0), m.MapX(0, c.height),
                        m.MapX(c.width, c.height)};
    const float ys[] = {m.MapY(0, 0), m.MapY(c.width, 0), m.MapY(0, c.height),
                        m.MapY(c.width, c.height)};
    float margin = EdgeMargin;
    // Glyphs may stand out of a label's rectangle by about a line's height.
    if (c.shape == DrawShape::Text) margin += c.fontSize * m.Scale();
    const float left = *std::min_element(xs, xs + 4) - margin;
    const float top = *std::min_element(ys, ys + 4) - margin;
    const float right = *std::max_element(xs, xs + 4) + margin;
    const float bottom = *std::max_element(ys, ys + 4) + margin;
    const int x = static_cast<int>(std::floor(left)), y = static_cast<int>(std::floor(top));
    return {x, y, static_cast<int>(std::ceil(right)) - x, static_cast<int>(std::ceil(bottom)) - y};
}

std::optional<SDL_Rect> DamagedArea(const DrawList& before, const DrawList& after) {
    if (before.size() != after.size()) return std::nullopt;
    SDL_Rect damage{0, 0, 0, 0};
    for (size_t i = 0; i < before.size(); ++i) {
        if (before[i] == after[i]) continue;
        // Another shape in this place: the order changed, not just a value.
        if (before[i].shape != after[i].shape) return std::nullopt;
        damage = Union(damage, Union(CommandBounds(before[i]), CommandBounds(after[i])));
    }
    return damage;
}

}  // namespace Fenwold
