#include "platform/sdl/painter.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/sdl/font_finder.h"

namespace Fenwold {
namespace {

// A software renderer on a surface, as screenshots use.
class PainterTest : public ::testing::Test {
protected:
    void SetUp() override {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 200, 120, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface, nullptr);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr);
        auto fonts = FindInterfaceFonts();
        ASSERT_TRUE(fonts) << fonts.Reason();
        text = std::make_unique<TextCache>(*renderer, *fonts);
        painter = std::make_unique<Painter>(*renderer, *text);
        painter->Clear({0, 0, 0, 1});
    }
    void TearDown() override {
        painter.reset();
        text.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    // Red and green channels of a pixel, 0 to 255.
    int Red(int x, int y) const { return Channel(x, y, 16); }
    int Green(int x, int y) const { return Channel(x, y, 8); }
    int Channel(int x, int y, int shift) const {
        const Uint32 p = static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
        return static_cast<int>((p >> shift) & 0xff);
    }
    static DrawCommand Shape(DrawShape shape, Affine at, float w, float h) {
        DrawCommand c;
        c.shape = shape;
        c.transform = at;
        c.width = w;
        c.height = h;
        c.colour = {1, 0, 0, 1};
        return c;
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<TextCache> text;
    std::unique_ptr<Painter> painter;
};

TEST_F(PainterTest, ShapesFillTheirAreaWithSoftEdgesAndRoundCorners) {
    // Drawn at twice the local size: a 40 × 40 rounded square of radius 10 at (10, 10).
    auto rounded = Shape(DrawShape::RoundedRectangle, {2, 0, 0, 2, 10, 10}, 20, 20);
    rounded.radius = 5;
    painter->Draw(rounded);
    auto circle = Shape(DrawShape::Ellipse, {1, 0, 0, 1, 100, 10}, 40, 40);
    painter->Draw(circle);
    SDL_RenderPresent(renderer);

    EXPECT_EQ(Red(30, 30), 255);   // inside the square
    EXPECT_EQ(Red(11, 11), 0);     // cut off by the rounded corner
    EXPECT_EQ(Red(12, 30), 255);   // straight edge reaches the side
    EXPECT_EQ(Red(120, 30), 255);  // centre of the circle
    EXPECT_EQ(Red(101, 11), 0);    // outside it, in its bounding box
    // Where the circle's edge runs diagonally, pixels are partly covered.
    int soft = 0;
    for (int y = 10; y < 30; ++y)
        for (int x = 100; x < 120; ++x) soft += Red(x, y) > 0 && Red(x, y) < 255;
    EXPECT_GT(soft, 10);
}

TEST_F(PainterTest, OutlineLeavesTheMiddleAndRotationMovesCorners) {
    auto ring = Shape(DrawShape::Rectangle, {1, 0, 0, 1, 10, 10}, 60, 60);
    ring.outline = 4;
    painter->Draw(ring);
    // A square turned by 45 degrees around its top-left corner, at (150, 20).
    const float h = std::sqrt(0.5f);
    painter->Draw(Shape(DrawShape::Rectangle, {h, h, -h, h, 150, 20}, 30, 30));
    SDL_RenderPresent(renderer);
    EXPECT_EQ(Red(12, 40), 255);
    EXPECT_EQ(Red(40, 40), 0);
    EXPECT_EQ(Red(150, 40), 255);  // below the corner, inside the diamond
    EXPECT_EQ(Red(165, 22), 0);    // where the unturned square would be
}

TEST_F(PainterTest, TextIsDrawnInItsBoxAndRasterisedOnce) {
    DrawCommand label = Shape(DrawShape::Text, {1, 0, 0, 1, 0, 0}, 200, 60);
    label.text = "İŞĞ ЁЖ 9";
    label.fontSize = 30;
    label.align = TextAlign::Center;
    label.verticalAlign = VerticalAlign::Middle;
    for (int frame = 0; frame < 3; ++frame) {
        painter->Draw(label);
        text->EndFrame();
    }
    SDL_RenderPresent(renderer);
    EXPECT_EQ(text->Rasterisations(), 1);
    int lit = 0, litOutside = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 200; ++x) (y < 60 ? lit : litOutside) += Red(x, y) > 128;
    EXPECT_GT(lit, 100);
    EXPECT_EQ(litOutside, 0);
    // Centred: nothing in the first and last tenth of the width.
    for (int y = 0; y < 60; ++y)
        for (int x : {0, 5, 10, 15, 185, 190, 195}) EXPECT_EQ(Red(x, y), 0) << x << "," << y;

    label.colour = {0, 1, 0, 0.5f};  // a colour change keeps the image
    painter->Draw(label);
    EXPECT_EQ(text->Rasterisations(), 1);
    // The software renderer draws a copy already in the colour, made from the same image:
    // the glyphs come out green where they were red, and nothing is rasterised again.
    ASSERT_TRUE(text->ColoursInImages());
    painter->Clear({0, 0, 0, 1});
    label.colour = {0, 1, 0, 1};
    painter->Draw(label);
    SDL_RenderPresent(renderer);
    EXPECT_EQ(text->Rasterisations(), 1);
    int green = 0, red = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 200; ++x) {
            green += Green(x, y) > 128;
            red += Red(x, y) > 0;
        }
    EXPECT_GT(green, 100);
    EXPECT_EQ(red, 0);
    label.text = "9";
    painter->Draw(label);
    EXPECT_EQ(text->Rasterisations(), 2);
    EXPECT_EQ(text->Size(), 2u);
}

}  // namespace
}  // namespace Fenwold

namespace Fenwold {
namespace {

TEST(CornerCoverage, FollowsTheArcAndLeavesTheInsideOfABorderEmpty) {
    struct Case {
        float x, y, radius, outline, coverage;
    };
    const Case cases[] = {
        {9.5f, 9.5f, 10, 0, 1},         // inside, next to the arc's centre
        {0.5f, 0.5f, 10, 0, 0},         // cut off by the arc
        {2.929f, 2.929f, 10, 0, 0.5f},  // on the arc: half covered
        {9.5f, 1.5f, 10, 3, 1},         // in the border along the top
        {9.5f, 9.5f, 10, 3, 0},         // inside the border
        {4.5f, 0.5f, 2, 5, 1},          // a border thicker than the radius
        {5.5f, 5.5f, 2, 5, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CornerCoverage(c.x, c.y, c.radius, c.outline), c.coverage, 0.01)
            << c.x << "," << c.y << " r" << c.radius << " t" << c.outline;
}

}  // namespace
}  // namespace Fenwold
