#pragma once
// Draws a DrawList through an SDL_Renderer: the window's accelerated one and the software
// one behind screenshots run this same code. Upright shapes snap to whole pixels: plain
// rectangles are filled, round parts come from coverage masks (ShapeCache), so edges are
// smooth and identical in both renderers. Rotated or sheared shapes are triangle meshes
// with a half-pixel fading fringe, as smooth as the renderer's triangles allow.

#include <SDL.h>

#include <vector>

#include "engine/ui/draw_list.h"
#include "platform/sdl/shape_cache.h"
#include "platform/sdl/text_cache.h"

namespace Fenwold {

class Painter {
public:
    Painter(SDL_Renderer& target, TextCache& texts)
        : renderer(&target), text(&texts), shapes(target) {}

    void Clear(Rgba colour);
    void Draw(const DrawList& list);
    // A whole frame: black everywhere, then the list clipped to the engine's screen, so
    // nothing sliding off the canvas shows on the bars beside it.
    void DrawFrame(const DrawList& list, const SDL_Rect& screen);
    void Draw(const DrawCommand& command);

    // Called once per drawn frame (drops unused masks); ClearCaches after a device reset.
    void EndFrame() { shapes.EndFrame(); }
    void ClearCaches() { shapes.Clear(); }
    const ShapeCache& Shapes() const { return shapes; }

private:
    // Upright shapes in whole pixels; false when the shape needs the mesh instead.
    bool DrawUpright(const DrawCommand& command);
    void FillPolygon(const std::vector<SDL_FPoint>& outline, Rgba colour);
    void FillRing(const std::vector<SDL_FPoint>& outer, const std::vector<SDL_FPoint>& inner,
                  Rgba colour);
    void DrawText(const DrawCommand& command);

    SDL_Renderer* renderer;
    TextCache* text;
    ShapeCache shapes;
    std::vector<SDL_Vertex> vertices;  // reused between shapes
    std::vector<int> indices;
};

// The outline of a shape in local units, counter-clockwise on screen, as many points as
// its size in pixels needs to look round. Exposed for tests.
std::vector<SDL_FPoint> ShapeOutline(DrawShape shape, float width, float height, float radius,
                                     float pixelsPerUnit);

}  // namespace Fenwold
