#pragma once
// Draws a DrawList through an SDL_Renderer: the window's accelerated one and the software
// one behind screenshots run this same code. Shapes are triangle meshes with a half-pixel
// fading fringe, so curved and rotated edges are anti-aliased; pixel-aligned rectangles
// are filled directly and stay crisp.

#include <SDL.h>

#include <vector>

#include "platform/sdl/draw_list.h"
#include "platform/sdl/text_cache.h"

namespace Fenwold {

class Painter {
public:
    Painter(SDL_Renderer& target, TextCache& texts) : renderer(&target), text(&texts) {}

    void Clear(Rgba colour);
    void Draw(const DrawList& list);
    void Draw(const DrawCommand& command);

private:
    void FillPolygon(const std::vector<SDL_FPoint>& outline, Rgba colour);
    void FillRing(const std::vector<SDL_FPoint>& outer, const std::vector<SDL_FPoint>& inner,
                  Rgba colour);
    void DrawText(const DrawCommand& command);

    SDL_Renderer* renderer;
    TextCache* text;
    std::vector<SDL_Vertex> vertices;  // reused between shapes
    std::vector<int> indices;
};

// The outline of a shape in local units, counter-clockwise on screen, as many points as
// its size in pixels needs to look round. Exposed for tests.
std::vector<SDL_FPoint> ShapeOutline(DrawShape shape, float width, float height, float radius,
                                     float pixelsPerUnit);

}  // namespace Fenwold
