/*
 * Turns draw commands into SDL render calls. Draw sends text to DrawText and offers other shapes
 * to DrawUpright, which paints them in whole pixels from rectangles and cached masks. When that
 * returns false, ShapeOutline's points are mapped to the screen and FillPolygon or FillRing builds
 * a triangle mesh, with Offset making the rings whose differing alpha softens the edge. Both mesh
 * builders refill the same vertex and index vectors, so their contents last for one call.
 */
#include "platform/sdl/painter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace Fenwold {

namespace {

constexpr float Fringe = 0.5f;  // pixels each side of an edge over which it fades

// Components are clamped to 0 to 1 and rounded, so 0.5 becomes 128. An alphaScale of 0 keeps red,
// green and blue, which lets a fringe fade out without shifting towards black.
SDL_Color ToSdl(Rgba c, float alphaScale = 1) {
    auto byte = [](float v) {
        return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a * alphaScale)};
}

// Moves every point of a closed convex polygon outwards (distance > 0) or inwards along
// its corner's mitre, which keeps straight edges parallel.
std::vector<SDL_FPoint> Offset(const std::vector<SDL_FPoint>& p, float distance) {
    const size_t n = p.size();
    // Twice the signed area by the shoelace sum. Its sign tells which way the points run, so
    // either winding gets outward normals.
    double area = 0;
    for (size_t i = 0; i < n; ++i) {
        const SDL_FPoint& u = p[i];
        const SDL_FPoint& v = p[(i + 1) % n];
        area += static_cast<double>(u.x) * v.y - static_cast<double>(v.x) * u.y;
    }
    const float outward = area > 0 ? 1.0f : -1.0f;  // y points down on screen
    auto normal = [&](const SDL_FPoint& u, const SDL_FPoint& v) {
        const float dx = v.x - u.x, dy = v.y - u.y;
        const float len = std::hypot(dx, dy);
        if (len < 1e-6f) return SDL_FPoint{0, 0};
        return SDL_FPoint{outward * dy / len, -outward * dx / len};
    };
    std::vector<SDL_FPoint> out(n);
    for (size_t i = 0; i < n; ++i) {
        const SDL_FPoint n1 = normal(p[(i + n - 1) % n], p[i]);
        const SDL_FPoint n2 = normal(p[i], p[(i + 1) % n]);
        SDL_FPoint m{n1.x + n2.x, n1.y + n2.y};
        // At a right angle n1 (-1, 0) and n2 (0, -1) give m (-1, -1), dot 1 and scale 1, so a
        // distance of 0.5 moves the corner by 0.5 on both axes. On a straight run dot is 2, which
        // halves the doubled normal. Without the limit a near reversal would divide by almost zero
        // and throw the point far away.
        const float dot = m.x * n2.x + m.y * n2.y;            // = 1 + cos(turn)
        const float scale = dot > 0.25f ? 1.0f / dot : 4.0f;  // mitre, limited at sharp corners
        out[i] = {p[i].x + m.x * scale * distance, p[i].y + m.y * scale * distance};
    }
    return out;
}

}  // namespace

std::vector<SDL_FPoint> ShapeOutline(DrawShape shape, float width, float height, float radius,
                                     float pixelsPerUnit) {
    std::vector<SDL_FPoint> points;
    const float pi = std::numbers::pi_v<float>;
    if (shape == DrawShape::Ellipse) {
        const float rx = width / 2, ry = height / 2;
        const float perimeter = 2 * pi * std::sqrt((rx * rx + ry * ry) / 2) * pixelsPerUnit;
        // About one point per 6 pixels of the approximate perimeter: a circle 100 pixels across
        // measures about 314 round and gets 53 points. The floor of 16 keeps tiny ones round, the
        // cap of 256 bounds the mesh.
        const int count = std::clamp(static_cast<int>(std::ceil(perimeter / 6)), 16, 256);
        for (int i = 0; i < count; ++i) {
            const float t = 2 * pi * static_cast<float>(i) / static_cast<float>(count);
            points.push_back({rx + rx * std::cos(t), ry + ry * std::sin(t)});
        }
        return points;
    }
    const float r = shape == DrawShape::RoundedRectangle
                        ? std::clamp(radius, 0.0f, std::min(width, height) / 2)
                        : 0.0f;
    if (r * pixelsPerUnit < 0.5f) return {{0, 0}, {width, 0}, {width, height}, {0, height}};
    // A radius of 10 pixels gives 4 segments, hence 5 points a corner and 20 in the outline.
    const int segments = std::clamp(static_cast<int>(std::ceil(r * pixelsPerUnit / 3)), 2, 24);
    // Corner centres clockwise from the top left, each with its quarter's start angle.
    const SDL_FPoint centres[] = {{r, r}, {width - r, r}, {width - r, height - r}, {r, height - r}};
    for (int corner = 0; corner < 4; ++corner) {
        // With y pointing down, pi is the circle's leftmost point and a quarter turn more reaches
        // its top, so the first corner runs from the left edge to the top edge.
        const float start = pi + static_cast<float>(corner) * pi / 2;
        for (int s = 0; s <= segments; ++s) {
            const float t = start + (pi / 2) * static_cast<float>(s) / static_cast<float>(segments);
            points.push_back(
                {centres[corner].x + r * std::cos(t), centres[corner].y + r * std::sin(t)});
        }
    }
    return points;
}

void Painter::Clear(Rgba colour) {
    const SDL_Color c = ToSdl(colour);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer);
}

void Painter::DrawFrame(const DrawList& list, const SDL_Rect& screen) {
    // SDL's clear ignores the clip rectangle, so it reaches the bars as well. The clip is lifted
    // again at the end so that it does not cut later drawing.
    Clear({0, 0, 0, 1});
    SDL_RenderSetClipRect(renderer, &screen);
    Draw(list);
    SDL_RenderSetClipRect(renderer, nullptr);
}

void Painter::Draw(const DrawList& list) {
    for (const DrawCommand& command : list) Draw(command);
}

void Painter::Draw(const DrawCommand& command) {
    if (command.colour.a <= 0 || command.width <= 0 || command.height <= 0) return;
    if (command.shape == DrawShape::Text) {
        DrawText(command);
        return;
    }
    // Geometry without a texture blends by the draw mode, which an earlier opaque upright shape
    // may have left at none; the mesh's fading fringe needs blending.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    if (DrawUpright(command)) return;
    const Affine& m = command.transform;
    auto local =
        ShapeOutline(command.shape, command.width, command.height, command.radius, m.Scale());
    std::vector<SDL_FPoint> pixels;
    pixels.reserve(local.size());
    for (const SDL_FPoint& p : local) pixels.push_back({m.MapX(p.x, p.y), m.MapY(p.x, p.y)});
    // An outline that leaves no hole is drawn as a solid shape: 5 units on a box 10 wide meet in
    // the middle. The inner ring is made in pixels, hence the scaled offset.
    if (command.outline > 0 && command.outline * 2 < std::min(command.width, command.height))
        FillRing(pixels, Offset(pixels, -command.outline * m.Scale()), command.colour);
    else
        FillPolygon(pixels, command.colour);
}

bool Painter::DrawUpright(const DrawCommand& command) {
    const Affine& m = command.transform;
    if (!m.AxisAligned()) return false;
    const bool ring =
        command.outline > 0 && command.outline * 2 < std::min(command.width, command.height);
    // The ellipse branch below draws filled ones alone; a hollow ellipse goes to the mesh.
    if (command.shape == DrawShape::Ellipse && ring) return false;
    const int left = static_cast<int>(std::lround(m.tx));
    const int top = static_cast<int>(std::lround(m.ty));
    // The edges are rounded, not the size: a box at 10.4 that is 5.2 wide spans 10 to 16, and a
    // neighbour starting at 15.6 also begins at 16, so the two meet without a gap or an overlap.
    const int w = static_cast<int>(std::lround(m.tx + m.a * command.width)) - left;
    const int h = static_cast<int>(std::lround(m.ty + m.d * command.height)) - top;
    // A shape that rounds away to nothing counts as handled, or the mesh path would draw it after
    // all.
    if (w <= 0 || h <= 0) return true;
    const SDL_Color c = ToSdl(command.colour);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    // An opaque fill needs no blending, which the software renderer does per pixel.
    SDL_SetRenderDrawBlendMode(renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    auto fill = [&](int x, int y, int rw, int rh) {
        if (rw <= 0 || rh <= 0) return;
        const SDL_Rect r{x, y, rw, rh};
        SDL_RenderFillRect(renderer, &r);
    };
    auto copy = [&](SDL_Texture* texture, int x, int y, int rw, int rh) {
        if (!texture) return;
        // Colour and alpha are applied at copy time, so the mask's key needs no colour and one
        // mask can serve many.
        SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture, c.a);
        const SDL_Rect r{x, y, rw, rh};
        SDL_RenderCopy(renderer, texture, nullptr, &r);
    };
    if (command.shape == DrawShape::Ellipse) {
        copy(shapes.Ellipse(w, h), left, top, w, h);
        return true;
    }
    const float scale = m.Scale();
    const int radius =
        command.shape == DrawShape::RoundedRectangle
            ? std::min(static_cast<int>(std::lround(command.radius * scale)), std::min(w, h) / 2)
            : 0;
    const int outline = ring ? std::clamp(static_cast<int>(std::lround(command.outline * scale)), 1,
                                          std::min(w, h) / 2)
                             : 0;
    if (radius <= 0 && outline <= 0) {
        fill(left, top, w, h);
        return true;
    }
    // When the outline is thicker than the radius, the block must still hold its full width, or
    // the straight bars would overlap at the corners.
    const int corner = std::max(radius, outline);  // pixels of each corner block
    const int right = left + w, bottom = top + h;
    copy(shapes.Corner(radius, outline, SDL_FLIP_NONE), left, top, corner, corner);
    copy(shapes.Corner(radius, outline, SDL_FLIP_HORIZONTAL), right - corner, top, corner, corner);
    copy(shapes.Corner(radius, outline, SDL_FLIP_VERTICAL), left, bottom - corner, corner, corner);
    copy(shapes.Corner(radius, outline, SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL), right - corner,
         bottom - corner, corner, corner);
    // The pieces meet without overlapping, since a translucent colour painted twice would show
    // denser there.
    if (outline > 0) {
        fill(left + corner, top, w - 2 * corner, outline);
        fill(left + corner, bottom - outline, w - 2 * corner, outline);
        fill(left, top + corner, outline, h - 2 * corner);
        fill(right - outline, top + corner, outline, h - 2 * corner);
    } else {
        // A 100 by 40 box with 8-pixel corners gets 100 by 24 in the middle, then 84 by 8 above
        // and below.
        fill(left, top + corner, w, h - 2 * corner);
        fill(left + corner, top, w - 2 * corner, corner);
        fill(left + corner, bottom - corner, w - 2 * corner, corner);
    }
    return true;
}

namespace {

void AddVertex(std::vector<SDL_Vertex>& v, SDL_FPoint p, SDL_Color c) {
    v.push_back({p, c, {0, 0}});
}

// Quads between two closed rings of the same length, whose vertices start at base and
// baseB in the vertex list.
void AddStrip(std::vector<int>& indices, int base, int baseB, int n) {
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        indices.insert(indices.end(),
                       {base + i, baseB + i, baseB + j, base + i, baseB + j, base + j});
    }
}

}  // namespace

// The fan from the average point needs a convex outline, or triangles could leave the shape.
// Vertex 0 is the centre, 1 to n the solid inner ring and n + 1 to 2n the clear outer one; four
// points make 9 vertices and 36 indices.
void Painter::FillPolygon(const std::vector<SDL_FPoint>& outline, Rgba colour) {
    const int n = static_cast<int>(outline.size());
    if (n < 3) return;
    const SDL_Color solid = ToSdl(colour);
    const SDL_Color clear = ToSdl(colour, 0);
    vertices.clear();
    indices.clear();
    SDL_FPoint centre{0, 0};
    for (const SDL_FPoint& p : outline) {
        centre.x += p.x / static_cast<float>(n);
        centre.y += p.y / static_cast<float>(n);
    }
    AddVertex(vertices, centre, solid);
    for (const SDL_FPoint& p : Offset(outline, -Fringe)) AddVertex(vertices, p, solid);
    for (const SDL_FPoint& p : Offset(outline, Fringe)) AddVertex(vertices, p, clear);
    for (int i = 0; i < n; ++i) indices.insert(indices.end(), {0, 1 + i, 1 + (i + 1) % n});
    AddStrip(indices, 1, 1 + n, n);
    SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
}

// Both outlines need the same number of points in the same order, because AddStrip joins rings by
// index. Draw meets this by making inner an Offset of outer. The four rings start at 0, n, 2n and
// 3n.
void Painter::FillRing(const std::vector<SDL_FPoint>& outer, const std::vector<SDL_FPoint>& inner,
                       Rgba colour) {
    const int n = static_cast<int>(outer.size());
    if (n < 3) return;
    const SDL_Color solid = ToSdl(colour);
    const SDL_Color clear = ToSdl(colour, 0);
    vertices.clear();
    indices.clear();
    // Four rings from outside in: faded, solid, solid, faded.
    for (const SDL_FPoint& p : Offset(outer, Fringe)) AddVertex(vertices, p, clear);
    for (const SDL_FPoint& p : Offset(outer, -Fringe)) AddVertex(vertices, p, solid);
    for (const SDL_FPoint& p : Offset(inner, Fringe)) AddVertex(vertices, p, solid);
    for (const SDL_FPoint& p : Offset(inner, -Fringe)) AddVertex(vertices, p, clear);
    AddStrip(indices, 0, n, n);
    AddStrip(indices, n, 2 * n, n);
    AddStrip(indices, 2 * n, 3 * n, n);
    SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
}

void Painter::DrawText(const DrawCommand& command) {
    const Affine& m = command.transform;
    const float scale = m.Scale();
    if (scale <= 0 || command.fontSize <= 0) return;
    TextStyle style;
    // Text is requested at its final pixel size instead of being stretched later: size 12 at scale
    // 1.5 asks for 18.
    style.pixelSize = std::max(1, static_cast<int>(std::lround(command.fontSize * scale)));
    style.bold = command.bold;
    style.align = command.align;
    style.wrapWidth = command.wrap ? std::max(1, static_cast<int>(command.width * scale)) : 0;
    const SDL_Color c = ToSdl(command.colour);
    // Images that carry their own colours take the text colour at lookup, packed as 0xRRGGBB (255,
    // 128, 0 gives 0xFF8000), and are not tinted afterwards. Others are tinted at each draw. Alpha
    // goes through the texture in both cases.
    const bool coloured = text->ColoursInImages();
    const TextImage* image =
        coloured ? text->GetColoured(command.text, style,
                                     std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b)
                 : text->Get(command.text, style);
    if (!image) return;
    // Place the image inside the label's rectangle, in local units.
    const float w = static_cast<float>(image->width) / scale;
    const float h = static_cast<float>(image->height) / scale;
    // An align value of 0 leaves the spare width on the right, 1 splits it and 2 puts it on the
    // left. In a label 200 wide, a 120-pixel image at scale 2 is 60 units wide, so 1 gives x 70.
    const float x = (command.width - w) * static_cast<float>(command.align) / 2;
    const float y = (command.height - h) * static_cast<float>(command.verticalAlign) / 2;
    if (!coloured) SDL_SetTextureColorMod(image->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(image->texture, c.a);
    if (m.AxisAligned() && std::abs(m.a - m.d) < 1e-4f) {
        // Whole pixels and the texture's own size keep glyphs sharp.
        const SDL_Rect dst{static_cast<int>(std::lround(m.MapX(x, y))),
                           static_cast<int>(std::lround(m.MapY(x, y))), image->width,
                           image->height};
        SDL_RenderCopy(renderer, image->texture, nullptr, &dst);
        return;
    }
    const float sx = std::hypot(m.a, m.b) / scale;
    const float sy = std::hypot(m.c, m.d) / scale;
    const SDL_FRect dst{m.MapX(x, y), m.MapY(x, y), static_cast<float>(image->width) * sx,
                        static_cast<float>(image->height) * sy};
    // SDL turns the image about this point, measured from dst's corner, so (0, 0) keeps the mapped
    // top-left corner in place while the rest swings round it.
    const SDL_FPoint pivot{0, 0};
    const double angle = std::atan2(m.b, m.a) * 180.0 / std::numbers::pi;
    SDL_RenderCopyExF(renderer, image->texture, nullptr, &dst, angle, &pivot, SDL_FLIP_NONE);
}

}  // namespace Fenwold
