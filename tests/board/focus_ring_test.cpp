// The frame round the remote's focus: it follows the selected button, keeps out of the way
// when nothing is selected or the button is covered, and thickens on a television.

#include "board/focus_ring.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/display.h"
#include "engine/ui/drawable.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

namespace Fenwold::Sudoku {
namespace {

struct RingScene {
    Scene scene;
    std::shared_ptr<Display> display = std::make_shared<Display>(Vec2{1080, 1920});
    SceneObject& canvas = scene.CreateObject("Canvas");
    Button& button = Add(CreateElement(canvas, "Button", {0, 0}, {100, 200}, {300, 120}));
    SceneObject& cover = CreateFilling(canvas, "Cover").Object();
    FocusRing* ring = nullptr;

    static Button& Add(RectTransform& rect) {
        rect.Object().AddComponent<Image>();
        return rect.Object().AddComponent<Button>();
    }
    RingScene() {
        scene.SetService<Display>(display);
        canvas.AddComponent<Canvas>();
        EventSystem::Install(scene);
        cover.AddComponent<Image>();  // a popup's dim: it takes the taps
        cover.SetActive(false);
        ring = &BuildFocusRing(canvas);
        scene.FinishBuild();
    }
    void Frame() { scene.RunFrame(1.0f / 60); }
    SceneObject& Part(const char* name) const { return *ring->Object().FindChild(name); }
    Rect Bounds(const char* name) const { return RectOf(Part(name)).CanvasBounds(); }
};

TEST(FocusRing, FramesTheSelectedButtonWithABandAndAnInnerLine) {
    RingScene s;
    s.Frame();
    EXPECT_FALSE(s.Part("BandTop").ActiveSelf());  // nothing selected
    s.button.Select();
    s.Frame();
    ASSERT_TRUE(s.Part("BandTop").ActiveSelf());
    const float band = FocusRing::Band, gap = 2;  // the inner line: a third of the band, 2 at least
    const Rect top = s.Bounds("BandTop");
    EXPECT_NEAR(top.x, 100 - gap - band, 0.01f);
    EXPECT_NEAR(top.y, 200 - gap - band, 0.01f);
    EXPECT_NEAR(top.width, 300 + 2 * (gap + band), 0.01f);
    EXPECT_NEAR(top.height, band, 0.01f);
    const Rect left = s.Bounds("BandLeft");
    EXPECT_NEAR(left.x, 100 - gap - band, 0.01f);
    EXPECT_NEAR(left.width, band, 0.01f);
    EXPECT_NEAR(left.y, 200 - gap, 0.01f);
    EXPECT_NEAR(left.height, 120 + 2 * gap, 0.01f);
    const Rect inner = s.Bounds("InnerBottom");
    EXPECT_NEAR(inner.y, 200 + 120, 0.01f);
    EXPECT_NEAR(inner.height, gap, 0.01f);
    // Drawn, not tapped: the button under it still takes its taps.
    EXPECT_FALSE(s.Part("BandTop").GetComponent<Image>()->tapTarget);
}

// Round and rounded buttons get a ring of their own shape, not a square frame.
TEST(FocusRing, FollowsTheShapeOfRoundAndRoundedButtons) {
    struct Case {
        ImageShape shape;
        float cornerRadius;
        float expectedRadius;  // of the button's own outline
    };
    const Case cases[] = {
        {ImageShape::Circle, 0, 60},  // half the 120 high button
        {ImageShape::RoundedRectangle, 24, 24},
    };
    for (const Case& c : cases) {
        RingScene s;
        Image& image = *s.button.Object().GetComponent<Image>();
        image.shape = c.shape;
        image.cornerRadius = c.cornerRadius;
        s.button.Select();
        s.Frame();
        EXPECT_FALSE(s.Part("BandTop").ActiveSelf());
        ASSERT_TRUE(s.Part("RoundBand").ActiveSelf());
        ASSERT_TRUE(s.Part("RoundInner").ActiveSelf());
        const float band = FocusRing::Band, gap = 2;
        const Image& outer = *s.Part("RoundBand").GetComponent<Image>();
        EXPECT_FLOAT_EQ(outer.outline, band);
        EXPECT_FLOAT_EQ(outer.cornerRadius, c.expectedRadius + gap + band);
        const Image& inner = *s.Part("RoundInner").GetComponent<Image>();
        EXPECT_FLOAT_EQ(inner.outline, gap);
        EXPECT_FLOAT_EQ(inner.cornerRadius, c.expectedRadius + gap);
        const Rect bounds = s.Bounds("RoundInner");
        EXPECT_NEAR(bounds.x, 100 - gap, 0.01f);
        EXPECT_NEAR(bounds.width, 300 + 2 * gap, 0.01f);
        EXPECT_FALSE(outer.tapTarget);
        // Back on a plain rectangle: the frame again.
        image.shape = ImageShape::Rectangle;
        s.Frame();
        EXPECT_TRUE(s.Part("BandTop").ActiveSelf());
        EXPECT_FALSE(s.Part("RoundBand").ActiveSelf());
    }
}

TEST(FocusRing, HidesWhileTheButtonIsCoveredOrHidden) {
    RingScene s;
    s.button.Select();
    s.Frame();
    s.cover.SetActive(true);
    s.Frame();
    EXPECT_FALSE(s.Part("BandTop").ActiveSelf());
    s.cover.SetActive(false);
    s.Frame();
    EXPECT_TRUE(s.Part("BandTop").ActiveSelf());
    s.button.Object().SetActive(false);
    s.Frame();
    EXPECT_FALSE(s.Part("BandTop").ActiveSelf());
}

TEST(FocusRing, ATelevisionGetsTheThickBand) {
    RingScene s;
    EXPECT_FLOAT_EQ(s.ring->Thickness(), FocusRing::Band);
    s.display->SetTelevision(true);
    s.button.Select();
    s.Frame();
    EXPECT_FLOAT_EQ(s.ring->Thickness(), FocusRing::TelevisionBand);
    EXPECT_NEAR(s.Bounds("BandTop").height, FocusRing::TelevisionBand, 0.01f);
    EXPECT_NEAR(s.Bounds("InnerTop").height, FocusRing::TelevisionBand / 3, 0.01f);
}

}  // namespace
}  // namespace Fenwold::Sudoku
