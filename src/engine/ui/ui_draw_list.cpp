/*
 * Turns each visited UI element into at most two draw commands, its image and then its label, so
 * text lies over its own background. ForEachUIElement supplies the order and the frames; the
 * shared base command carries the transform and size.
 */
#include "engine/ui/ui_draw_list.h"

#include <cmath>

#include "engine/ui/drawable.h"
#include "engine/ui/ui_walk.h"

namespace Fenwold {

// Square root of the area factor: stretching by 2 and 8 gives 4.
float Affine::Scale() const { return std::sqrt(std::abs(a * d - b * c)); }

// Requiring positive a and d also rules out mirrored elements and half turns.
bool Affine::AxisAligned() const { return b == 0 && c == 0 && a > 0 && d > 0; }

namespace {

Rgba ToRgba(Color c, float opacity) { return {c.r, c.g, c.b, c.a * opacity}; }

DrawShape ShapeOf(ImageShape shape) {
    switch (shape) {
        case ImageShape::RoundedRectangle:
            return DrawShape::RoundedRectangle;
        case ImageShape::Circle:
            return DrawShape::Ellipse;
        case ImageShape::Rectangle:
            break;
    }
    return DrawShape::Rectangle;
}

}  // namespace

DrawList BuildDrawList(const Scene& scene, float originX, float originY) {
    DrawList list;
    ForEachUIElement(scene, [&](const UIElement& e) {
        const UIFrame& f = e.frame;
        // Skips only this element; the walk still goes on to its children, which may have a size
        // of their own.
        if (f.rect.width <= 0 || f.rect.height <= 0) return;
        // Element units → canvas → pixels, with the local rectangle starting at (0, 0).
        const Affine2 m = Affine2{f.canvasScale, 0, 0, f.canvasScale, originX, originY} *
                          f.toCanvas * Affine2::Translation(f.rect.Min());
        DrawCommand base;
        base.transform = {m.a, m.b, m.c, m.d, m.tx, m.ty};
        base.width = f.rect.width;
        base.height = f.rect.height;
        // Tests the image's own alpha, before tint and group opacity are applied.
        if (e.image && e.image->color.a > 0) {
            DrawCommand c = base;
            c.shape = ShapeOf(e.image->shape);
            c.colour = ToRgba(e.ImageColor(), f.opacity);
            c.radius = e.image->cornerRadius;
            c.outline = e.image->outline;
            list.push_back(std::move(c));
        }
        if (e.label && !e.label->text.empty() && e.label->color.a > 0) {
            DrawCommand c = base;
            c.shape = DrawShape::Text;
            c.colour = ToRgba(e.label->color, f.opacity);
            c.text = e.label->text;
            c.fontSize = e.fontSize;
            c.wrap = true;
            // Relies on the alignment values running row by row in threes: 5 gives column 2 and
            // row 1.
            const int a = static_cast<int>(e.label->alignment);
            c.align = static_cast<TextAlign>(a % 3);
            c.verticalAlign = static_cast<VerticalAlign>(a / 3);
            list.push_back(std::move(c));
        }
    });
    return list;
}

}  // namespace Fenwold
