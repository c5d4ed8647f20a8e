#pragma once
// One frame's drawing as plain values: what a front end read from the UI tree, in draw
// order. Two equal lists draw the same picture, which lets a front end skip a frame. Every
// front end draws the same list, so a fix to what is drawn lands once for all of them.

#include <string>
#include <vector>

namespace Fenwold {

struct Rgba {
    float r = 1, g = 1, b = 1, a = 1;  // 0 to 1, not premultiplied
    bool operator==(const Rgba&) const = default;
};

// Local units to drawable pixels: pixel = (a·x + c·y + tx, b·x + d·y + ty), y pointing down.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    float MapX(float x, float y) const { return a * x + c * y + tx; }
    float MapY(float x, float y) const { return b * x + d * y + ty; }
    float Scale() const;       // pixels per local unit (the geometric mean of both axes)
    bool AxisAligned() const;  // no rotation or shear
    bool operator==(const Affine&) const = default;
};

enum class TextAlign { Left = 0, Center = 1, Right = 2 };
enum class DrawShape { Rectangle, RoundedRectangle, Ellipse, Text };
enum class VerticalAlign { Top = 0, Middle = 1, Bottom = 2 };

struct DrawCommand {
    DrawShape shape = DrawShape::Rectangle;
    Affine transform;  // maps the local rectangle [0, width] × [0, height]
    float width = 0;   // local units
    float height = 0;
    Rgba colour;        // opacity of the groups above already multiplied into a
    float radius = 0;   // rounded corners, local units
    float outline = 0;  // > 0: only a border this thick, local units
    // Text only.
    std::string text;
    float fontSize = 0;  // local units
    bool bold = false;
    bool wrap = false;  // break lines at the rectangle's width
    TextAlign align = TextAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;

    bool operator==(const DrawCommand&) const = default;
};

using DrawList = std::vector<DrawCommand>;

}  // namespace Fenwold
