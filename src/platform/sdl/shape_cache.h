#pragma once
// Coverage masks of round shapes, computed per pixel from the exact outline and kept as
// white textures that are tinted when drawn: the corner of a rounded rectangle (drawn four
// times, mirrored, with plain rectangles between) and whole ellipses. This gives the same
// smooth edges through the software renderer as through the accelerated one.

#include <SDL.h>

#include <map>
#include <tuple>

namespace Fenwold {

class ShapeCache {
public:
    explicit ShapeCache(SDL_Renderer& target) : renderer(&target) {}
    ~ShapeCache();
    ShapeCache(const ShapeCache&) = delete;
    ShapeCache& operator=(const ShapeCache&) = delete;

    // A corner block of a rounded rectangle with corner radius `radius` and, when
    // `outline` > 0, only a border that thick: a square of max(radius, outline) pixels.
    // flip: SDL_FLIP_NONE for the top-left corner, HORIZONTAL for the top-right, VERTICAL
    // for the bottom-left, both for the bottom-right (each its own mask, since mirroring
    // while drawing is slow in the software renderer).
    SDL_Texture* Corner(int radius, int outline, int flip);
    // An ellipse filling width × height pixels.
    SDL_Texture* Ellipse(int width, int height);

    // Called once per drawn frame: drops masks not used for a while.
    void EndFrame();
    void Clear();
    size_t Size() const { return masks.size(); }

private:
    using Key = std::tuple<int, int, int>;  // kind, two sizes
    SDL_Texture* Make(const Key& key);

    struct Entry {
        SDL_Texture* texture = nullptr;
        long long lastUsed = 0;
    };
    SDL_Renderer* renderer;
    std::map<Key, Entry> masks;
    long long frame = 0;
};

// Coverage (0 to 1) of the pixel whose centre is (x, y) by the top-left corner block of a
// rounded rectangle.
float CornerCoverage(float x, float y, float radius, float outline);

}  // namespace Fenwold
