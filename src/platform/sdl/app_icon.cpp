/*
 * Builds the icon as ten rounded squares: a blue backing, then a three by three grid with an amber
 * middle.
 */
#include "platform/sdl/app_icon.h"

namespace Fenwold {

DrawList AppIconDrawing(float size) {
    const float unit = size / 256;  // the drawing is made on a 256-unit square
    auto tile = [unit](float x, float y, float side, float radius, Rgba colour) {
        DrawCommand c;
        c.shape = DrawShape::RoundedRectangle;
        // Only the offset is scaled here; side and radius stay in drawing units for the matrix to
        // scale. At size 64, x 40 becomes 10.
        c.transform = {unit, 0, 0, unit, x * unit, y * unit};
        c.width = c.height = side;
        c.radius = radius;
        c.colour = colour;
        return c;
    };
    DrawList list{tile(8, 8, 240, 44, {0.184f, 0.365f, 0.604f, 1})};
    // Cells of 50 with gaps of 13 end at 216, leaving 40 at both edges.
    const float at[] = {40, 103, 166};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const bool middle = row == 1 && col == 1;
            list.push_back(tile(at[col], at[row], 50, 10,
                                middle ? Rgba{0.949f, 0.694f, 0.204f, 1} : Rgba{1, 1, 1, 1}));
        }
    return list;
}

}  // namespace Fenwold
