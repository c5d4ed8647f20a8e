/*
 * Checks how a RectTransform turns anchors, pivot, position and size into a rectangle, and how the
 * canvas scale links its units to screen pixels. Most tests set the fields directly and read the
 * result back as canvas bounds, with y growing downwards. Parent scale and rotation carry over to
 * children, and conversions from the screen have to undo the whole chain. Scenes without a Display
 * fall back to a 1080 by 1920 canvas at scale 1.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/display.h"
#include "engine/ui/rect_transform.h"

namespace Fenwold {
namespace {

// Compares with a tolerance, because scaling and rotating in floating point seldom gives exact
// values.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
    EXPECT_NEAR(actual.width, expected.width, 1e-3);
    EXPECT_NEAR(actual.height, expected.height, 1e-3);
}

void ExpectPoint(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

// sizeDelta is added to the span between the anchors: it is the full size when both anchors
// coincide, and a difference from the parent's share when they are apart.
struct Placement {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
    Rect expected;  // canvas units on the default 1080 × 1920 canvas
};

TEST(RectTransform, PlacesItsRectangleByAnchorsPivotPositionAndSize) {
    // For the bottom-right corner, the pivot lands at (1070, 1900) and the size is taken off it,
    // giving (970, 1850). The horizontal band is 1080 - 100 = 980 wide and centred, so it starts
    // at 50. The last case is 1050 wide around x = 540 + 15, so it starts at 555 - 525 = 30.
    const Placement cases[] = {
        {"top-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}},
        {"bottom-right corner",
         {1, 1},
         {1, 1},
         {1, 1},
         {-10, -20},
         {100, 50},
         {970, 1850, 100, 50}},
        {"centre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {200, 100},
         {440, 910, 200, 100}},
        {"pivot off the anchor",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 1},
         {0, 0},
         {200, 100},
         {540, 860, 200, 100}},
        {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 1080, 1920}},
        {"horizontal band",
         {0, 0.5f},
         {1, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {-100, 300},
         {50, 810, 980, 300}},
        {"stretched and moved",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {15, -5},
         {-30, -10},
         {30, 0, 1050, 1910}},
    };
    for (const Placement& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        SceneObject& canvas = scene.CreateObject("canvas");
        canvas.AddComponent<Canvas>();
        RectTransform& rt = CreateElement(canvas, "e");
        rt.anchorMin = c.anchorMin;
        rt.anchorMax = c.anchorMax;
        rt.pivot = c.pivot;
        rt.anchoredPosition = c.position;
        rt.sizeDelta = c.sizeDelta;
        ExpectRect(rt.CanvasBounds(), c.expected);
        EXPECT_NEAR(rt.Size().x, c.expected.width, 1e-3);
    }
}

TEST(RectTransform, ChildrenFollowTheirParentsPositionScaleAndRotation) {
    Scene scene;
    SceneObject& canvas = scene.CreateObject("canvas");
    canvas.AddComponent<Canvas>();
    RectTransform& panel = CreateElement(canvas, "panel", {0, 0}, {100, 100}, {400, 400});
    // The anchor passed to CreateElement also becomes the pivot. The child's centre is thus the
    // panel's centre (300, 300) moved by 50, which puts its left edge at 350 - 50 = 300.
    RectTransform& child =
        CreateElement(panel.Object(), "child", {0.5f, 0.5f}, {50, 0}, {100, 100});
    ExpectRect(child.CanvasBounds(), {300, 250, 100, 100});

    panel.localScale = {2, 0.5f, 1};  // about the panel's top-left pivot
    // Distances from (100, 100) are scaled: x is 100 + 200 * 2 = 500 and y is 100 + 150 * 0.5 =
    // 175.
    ExpectRect(child.CanvasBounds(), {500, 175, 200, 50});

    // The scale is reset so that the numbers below show the rotation alone.
    panel.localScale = {1, 1, 1};
    panel.pivot = {0.5f, 0.5f};
    // Moving the pivot to the centre of a 400-unit panel needs half of that, 200, added to the
    // position, or the panel would jump.
    panel.anchoredPosition = {300, 300};  // same place, now turning about its centre
    panel.rotationZ = 90;                 // clockwise on screen
    const Quad corners = child.CanvasCorners();
    // The child's top-left corner is (0, −50) from the panel's centre; a quarter turn
    // clockwise, (x, y) → (−y, x), takes it to (50, 0).
    ExpectPoint(corners[0], {350, 300});
    ExpectRect(child.CanvasBounds(), {250, 300, 100, 100});
}

TEST(RectTransform, OffsetsMoveOneEdgeAndKeepTheOther) {
    Scene scene;
    SceneObject& canvas = scene.CreateObject("canvas");
    canvas.AddComponent<Canvas>();
    RectTransform& rt = CreateFilling(canvas, "screen");
    // An uneven pivot makes the setters correct both position and size; with a centred one,
    // mixed-up shares for the two edges could go unnoticed.
    rt.pivot = {0.3f, 0.7f};
    rt.SetOffsetMin({0, 40});
    // A negative maximum pulls the bottom edge up, so the height is 1920 - 40 - 60 = 1820.
    rt.SetOffsetMax({0, -60});
    ExpectRect(rt.CanvasBounds(), {0, 40, 1080, 1820});
    ExpectPoint(rt.OffsetMin(), {0, 40});
    ExpectPoint(rt.OffsetMax(), {0, -60});
    // Only the top edge moves back; the bottom stays at 1860.
    rt.SetOffsetMin({0, 0});
    ExpectRect(rt.CanvasBounds(), {0, 0, 1080, 1860});
}

struct ScreenCase {
    Vec2 screen;
    float scale;
    Vec2 canvasSize;
};

TEST(Canvas, ScaleFactorFitsTheReferenceResolutionOnTheScreen) {
    // The scale is the smaller of width / 1080 and height / 1920, and the canvas size is the
    // screen divided by it. For 1920 by 1080 that is min(1.778, 0.5625), so the canvas is 1920 /
    // 0.5625 = 3413.333 wide.
    const ScreenCase cases[] = {
        {{1080, 1920}, 1, {1080, 1920}},
        {{540, 960}, 0.5f, {1080, 1920}},
        {{2160, 3840}, 2, {1080, 1920}},
        {{1920, 1080}, 0.5625f, {3413.333f, 1920}},  // landscape window: full height
        {{1080, 2400}, 1, {1080, 2400}},             // a taller phone: full width
    };
    for (const ScreenCase& c : cases) {
        Scene scene;
        scene.SetService(std::make_shared<Display>(c.screen));
        Canvas& canvas = scene.CreateObject("canvas").AddComponent<Canvas>();
        EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-5);
        ExpectPoint(canvas.Size(), c.canvasSize);
    }
    Scene noDisplay;
    Canvas& fallback = noDisplay.CreateObject("canvas").AddComponent<Canvas>();
    EXPECT_FLOAT_EQ(fallback.ScaleFactor(), 1);
    ExpectPoint(fallback.Size(), {1080, 1920});
}

TEST(RectTransform, ConvertsBetweenScreenPixelsAndItsOwnUnits) {
    Scene scene;
    scene.SetService(std::make_shared<Display>(Vec2{540, 960}));  // half the reference
    SceneObject& canvas = scene.CreateObject("canvas");
    canvas.AddComponent<Canvas>();
    RectTransform& rt = CreateElement(canvas, "e", {0, 0}, {100, 200}, {100, 100});
    // Pixels are divided by the scale of 0.5, giving canvas (150, 250), which is (50, 50) from the
    // pivot at (100, 200).
    ExpectPoint(*rt.ScreenToLocal({75, 125}), {50, 50});
    ExpectPoint(rt.LocalToScreen({50, 50}), {75, 125});
    EXPECT_TRUE(rt.ContainsScreenPoint({75, 125}));
    // Pixel 49 is canvas x = 98, just left of the edge at 100.
    EXPECT_FALSE(rt.ContainsScreenPoint({49, 125}));

    rt.pivot = {0.5f, 0.5f};  // the same rectangle, now centred on its pivot
    rt.anchoredPosition = {150, 250};
    rt.rotationZ = 180;
    // Canvas (120, 220) is (-30, -30) from the pivot, and undoing the half turn flips both signs.
    // Local points count from the pivot, not from the corner.
    ExpectPoint(*rt.ScreenToLocal({60, 110}), {30, 30});
    // A zero scale cannot be undone, so there is no local point, and even the pixel at the pivot
    // is not contained.
    rt.localScale = {0, 1, 1};
    EXPECT_FALSE(rt.ScreenToLocal({60, 110}).has_value());
    EXPECT_FALSE(rt.ContainsScreenPoint({75, 125}));
}

}  // namespace
}  // namespace Fenwold
