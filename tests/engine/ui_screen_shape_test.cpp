// The canvas on screens of either shape, and the television's smallest text as the UI walk
// hands it to renderers.

#include <gtest/gtest.h>

#include <memory>

#include "engine/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/display.h"
#include "engine/ui/drawable.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_walk.h"

namespace Fenwold {
namespace {

// A scene with one root canvas and a display of 540 by 960. Members are built in the order they
// are declared, so the scene must stay first: root is created in it and canvas is added to root.
// Tests resize the screen through the display pointer.
struct ShapedScene {
    Scene scene;
    std::shared_ptr<Display> display = std::make_shared<Display>(Vec2{540, 960});
    SceneObject& root = scene.CreateObject("Canvas");
    Canvas& canvas = root.AddComponent<Canvas>();

    ShapedScene() { scene.SetService<Display>(display); }
};

TEST(CanvasShape, AWideScreenUsesTheLandscapeReferenceWhenThereIsOne) {
    struct Case {
        Vec2 screen;
        bool landscape;
        Vec2 units;  // canvas units covering the screen
    };
    // The units follow from the smaller of the two ratios of screen to reference. For 1024x768
    // these are 1024/1920 = 0.533 and 768/1080 = 0.711; dividing the screen by 0.533 gives
    // 1920x1440, so the whole reference fits and the spare room goes to the height.
    const Case cases[] = {
        {{540, 960}, false, {1080, 1920}},   {{1080, 2400}, false, {1080, 2400}},
        {{1000, 1000}, false, {1920, 1920}},  // not wider than tall: portrait
        {{1920, 1080}, true, {1920, 1080}},  {{1280, 720}, true, {1920, 1080}},
        {{2560, 1080}, true, {2560, 1080}},  {{1024, 768}, true, {1920, 1440}},
    };
    for (const Case& c : cases) {
        ShapedScene s;
        s.canvas.landscapeReference = {1920, 1080};
        s.display->SetSize(c.screen);
        EXPECT_EQ(s.canvas.Landscape(), c.landscape) << c.screen.x << "x" << c.screen.y;
        EXPECT_NEAR(s.canvas.Size().x, c.units.x, 0.5f) << c.screen.x << "x" << c.screen.y;
        EXPECT_NEAR(s.canvas.Size().y, c.units.y, 0.5f) << c.screen.x << "x" << c.screen.y;
    }
}

TEST(CanvasShape, WithoutALandscapeReferenceAWideScreenKeepsThePortraitOne) {
    ShapedScene s;
    s.display->SetSize({1920, 1080});
    EXPECT_TRUE(s.canvas.Landscape());
    EXPECT_EQ(s.canvas.Reference(), (Vec2{1080, 1920}));
    // Against the 1080x1920 reference this screen gives 1.78 across and 0.5625 down; the smaller
    // one is the scale.
    EXPECT_FLOAT_EQ(s.canvas.ScaleFactor(), 1080.0f / 1920);
}

TEST(TelevisionText, NoTextIsHandedOnSmallerThanAThirtiethOfTheScreenHeight) {
    ShapedScene s;
    s.canvas.landscapeReference = {1920, 1080};
    s.display->SetSize({1920, 1080});
    Label& small = CreateElement(s.root, "Small").Object().AddComponent<Label>();
    small.text = "a";
    small.fontSize = 20;
    Label& large = CreateElement(s.root, "Large").Object().AddComponent<Label>();
    large.text = "b";
    large.fontSize = 60;
    RectTransform& halved = CreateElement(s.root, "Halved");
    halved.localScale = {0.5f, 0.5f, 1};
    Label& scaled = CreateElement(halved.Object(), "Scaled").Object().AddComponent<Label>();
    scaled.text = "c";
    scaled.fontSize = 40;  // 20 pixels as designed

    // Gives the height in pixels at which a label is drawn. canvasScale does not contain the 0.5
    // of the Halved parent, so it is multiplied in here for that label alone. A label the walk
    // does not visit gives 0 and fails the comparisons below.
    const auto drawnPixels = [&](const Label& label) {
        float pixels = 0;
        ForEachUIElement(s.scene, [&](const UIElement& e) {
            if (e.label == &label)
                pixels = e.fontSize * e.frame.canvasScale * (&label == &scaled ? 0.5f : 1);
        });
        return pixels;
    };
    EXPECT_FLOAT_EQ(drawnPixels(small), 20);
    EXPECT_FLOAT_EQ(drawnPixels(scaled), 20);
    EXPECT_FLOAT_EQ(s.display->MinTextPixels(), 0);

    s.display->SetTelevision(true);
    EXPECT_FLOAT_EQ(s.display->MinTextPixels(), 36);
    EXPECT_FLOAT_EQ(drawnPixels(small), 36);
    // The minimum applies after scaling: under the half-size parent the walk has to hand on 72
    // units to reach 36 pixels.
    EXPECT_FLOAT_EQ(drawnPixels(scaled), 36);
    EXPECT_FLOAT_EQ(drawnPixels(large), 60);  // larger text stays as it is
    EXPECT_FLOAT_EQ(small.fontSize, 20);      // the label itself is not changed
    s.display->SetSize({1280, 720});
    // 720 / 30 = 24. Unraised, the label would be 20 * 1280 / 1920 = 13.3 pixels.
    EXPECT_FLOAT_EQ(drawnPixels(small), 24);
}

}  // namespace
}  // namespace Fenwold
