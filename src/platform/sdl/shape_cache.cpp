/*
 * Turns rounded corners and ellipses into white textures whose alpha is the share of each pixel
 * covered, kept in a map by kind and two sizes. Corner and Ellipse look a key up, let Make compute
 * the pixels on a miss, and stamp the entry with the current frame; EndFrame advances that frame
 * and destroys entries left unstamped too long. The cache owns the textures, so a returned pointer
 * is good only until EndFrame or Clear drops its entry. The cache must be cleared or destroyed
 * before its renderer is.
 */
#include "platform/sdl/shape_cache.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Fenwold {

namespace {

// Counted in EndFrame calls, not in time, so masks do not age while nothing is drawn.
constexpr long long KeepFrames = 300;
// Kinds 0 to 3 are the corner mirrored by the flip bits (1 left-right, 2 top-bottom).
constexpr int EllipseKind = 4;

// Signed distance (negative inside) from (x, y) to a rounded box corner whose arc of
// radius r has its centre at (c, c), the straight edges running along x = c − r and y = c − r.
float RoundedCornerDistance(float x, float y, float c, float r) {
    // How far the point lies from the arc's centre towards each edge; when one is negative, the
    // other alone gives the distance to its straight edge. With c = r = 10, the point (0.5, 20)
    // gives 9.5 and -10, hence 9.5 - 10 = -0.5: half a pixel inside.
    const float qx = c - x, qy = c - y;
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - r;
}

// A ramp one pixel wide across the edge: -0.5 or less is fully covered, 0 is half, 0.5 or more is
// nothing.
float Cover(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

}  // namespace

float CornerCoverage(float x, float y, float radius, float outline) {
    const float outer = Cover(RoundedCornerDistance(x, y, radius, radius));
    if (outline <= 0) return outer;
    // An outline thicker than the radius leaves a square inner corner: radius 4 with outline 6
    // gives inner radius 0 centred at (6, 6). Otherwise both arcs share one centre.
    const float innerRadius = std::max(radius - outline, 0.0f);
    const float inner = Cover(RoundedCornerDistance(x, y, outline + innerRadius, innerRadius));
    return outer * (1 - inner);
}

ShapeCache::~ShapeCache() { Clear(); }

SDL_Texture* ShapeCache::Make(const Key& key) {
    const auto [kind, a, b] = key;
    const bool corner = kind != EllipseKind;
    const int w = corner ? std::max(a, b) : a;
    const int h = corner ? w : b;
    // The null is cached like a texture, so callers get it back and the clean-up loops test for
    // it.
    if (w <= 0 || h <= 0) return nullptr;
    std::vector<Uint32> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
    const float rx = static_cast<float>(w) / 2, ry = static_cast<float>(h) / 2;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            float coverage = 0;
            if (corner) {
                // Mirrors the pixel's centre, so the formula for the top-left corner serves all
                // four: in a block 8 wide, 0.5 becomes 7.5.
                const float cx = (kind & 1) ? static_cast<float>(w) - px : px;
                const float cy = (kind & 2) ? static_cast<float>(h) - py : py;
                coverage = CornerCoverage(cx, cy, static_cast<float>(a), static_cast<float>(b));
            } else {
                // Distance to the ellipse from its implicit function and gradient.
                const float nx = (px - rx) / rx, ny = (py - ry) / ry;
                const float f = nx * nx + ny * ny - 1;
                const float gx = 2 * nx / rx, gy = 2 * ny / ry;
                const float g = std::hypot(gx, gy);
                // The gradient is zero only at the exact centre, which odd sizes sample; -rx is at
                // most -0.5 there, so that pixel is fully covered.
                coverage = Cover(g > 0 ? f / g : -rx);
            }
            const auto alpha = static_cast<Uint32>(std::lround(coverage * 255));
            pixels[static_cast<size_t>(y * w + x)] = (alpha << 24) | 0xffffffu;
        }
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture, nullptr, pixels.data(), w * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

SDL_Texture* ShapeCache::Corner(int radius, int outline, int flip) {
    // Negative sizes become 0 and share its key; masking the flip keeps corner kinds below
    // EllipseKind.
    const Key key{flip & 3, std::max(radius, 0), std::max(outline, 0)};
    auto it = masks.find(key);
    if (it == masks.end()) it = masks.emplace(key, Entry{Make(key), frame}).first;
    it->second.lastUsed = frame;
    return it->second.texture;
}

SDL_Texture* ShapeCache::Ellipse(int width, int height) {
    const Key key{EllipseKind, width, height};
    auto it = masks.find(key);
    if (it == masks.end()) it = masks.emplace(key, Entry{Make(key), frame}).first;
    it->second.lastUsed = frame;
    return it->second.texture;
}

void ShapeCache::EndFrame() {
    ++frame;
    std::erase_if(masks, [this](auto& item) {
        // An entry stamped in frame 10 survives until the counter reaches 311.
        if (frame - item.second.lastUsed <= KeepFrames) return false;
        if (item.second.texture) SDL_DestroyTexture(item.second.texture);
        return true;
    });
}

void ShapeCache::Clear() {
    for (auto& [key, entry] : masks)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    masks.clear();
}

}  // namespace Fenwold
