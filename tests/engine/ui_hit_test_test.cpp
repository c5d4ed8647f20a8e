#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/display.h"
#include "engine/ui/drawable.h"
#include "engine/ui/group_opacity.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/rect_transform.h"

namespace Fenwold {
namespace {

// A scene at half the reference resolution, so screen pixels and canvas units differ.
struct HitFixture {
    Scene scene;
    SceneObject& canvas = scene.CreateObject("canvas");
    HitFixture() {
        scene.SetService(std::make_shared<Display>(Vec2{540, 960}));
        canvas.AddComponent<Canvas>();
    }
    // A square image; `at` is its top-left corner in canvas units.
    SceneObject& Box(SceneObject& parent, std::string name, Vec2 at, float size) {
        SceneObject& o = CreateElement(parent, std::move(name), {0, 0}, at, {size, size}).Object();
        o.AddComponent<Image>();
        return o;
    }
    // Screen pixels for a canvas point.
    std::string At(Vec2 canvasPoint) {
        const HitResult hit = HitTest(scene, canvasPoint * 0.5f);
        return hit.target ? hit.target->Name() : "none";
    }
};

TEST(HitTest, TheLastDrawnElementUnderThePointWins) {
    HitFixture f;
    SceneObject& back = f.Box(f.canvas, "back", {0, 0}, 400);
    f.Box(back, "child", {50, 50}, 100);        // drawn after its parent
    f.Box(f.canvas, "front", {300, 300}, 200);  // a later sibling of the parent
    EXPECT_EQ(f.At({10, 10}), "back");
    EXPECT_EQ(f.At({60, 60}), "child");
    EXPECT_EQ(f.At({350, 350}), "front");
    EXPECT_EQ(f.At({450, 450}), "front");
    EXPECT_EQ(f.At({700, 700}), "none");

    back.SetSiblingIndex(1);  // now drawn over "front"
    EXPECT_EQ(f.At({350, 350}), "back");
}

TEST(HitTest, GroupsThatLetTapsThroughAndDisabledOrSilentDrawablesAreSkipped) {
    HitFixture f;
    f.Box(f.canvas, "below", {0, 0}, 500);
    SceneObject& screen = f.Box(f.canvas, "screen", {0, 0}, 500);
    SceneObject& button = f.Box(screen, "button", {100, 100}, 100);
    SceneObject& label = CreateElement(f.canvas, "label", {0, 0}, {0, 0}, {500, 500}).Object();
    label.AddComponent<Label>().text = "over everything";
    EXPECT_EQ(f.At({150, 150}), "button");  // a label lets taps through by default

    auto& group = screen.AddComponent<GroupOpacity>();
    group.opacity = 0;  // transparent but still catching taps
    EXPECT_EQ(f.At({150, 150}), "button");
    group.catchesTaps = false;  // the whole subtree lets taps through
    EXPECT_EQ(f.At({150, 150}), "below");
    group.catchesTaps = true;
    group.interactive = false;  // hit, but reported as not interactive
    const HitResult hit = HitTest(f.scene, {75, 75});
    ASSERT_EQ(hit.target, &button);
    ASSERT_EQ(hit.path.size(), 3u);
    EXPECT_EQ(hit.path[0].object, &f.canvas);
    EXPECT_TRUE(hit.path[0].interactive);
    EXPECT_FALSE(hit.path[2].interactive);

    button.GetComponent<Image>()->enabled = false;
    EXPECT_EQ(f.At({150, 150}), "screen");
    button.GetComponent<Image>()->enabled = true;
    button.SetActive(false);
    EXPECT_EQ(f.At({150, 150}), "screen");
    label.GetComponent<Label>()->tapTarget = true;
    EXPECT_EQ(f.At({150, 150}), "label");
}

TEST(HitTest, RotationScaleAndCanvasOrderAreHonoured) {
    HitFixture f;
    SceneObject& bar = f.Box(f.canvas, "bar", {0, 0}, 100);
    auto& rt = *bar.GetComponent<RectTransform>();
    rt.Place({0, 0}, {500, 500}, {400, 40});
    rt.pivot = {0.5f, 0.5f};
    rt.rotationZ = 90;  // now a tall, thin bar around (500, 500)
    EXPECT_EQ(f.At({500, 650}), "bar");
    EXPECT_EQ(f.At({650, 500}), "none");
    rt.localScale = {0, 1, 1};  // scaled to nothing: no hit at all
    EXPECT_EQ(f.At({500, 500}), "none");
    rt.localScale = {1, 1, 1};

    SceneObject& overlay = f.scene.CreateObject("overlay");
    overlay.AddComponent<Canvas>().sortOrder = 1;
    f.Box(overlay, "dialog", {400, 400}, 300);
    EXPECT_EQ(f.At({500, 500}), "dialog");
    overlay.GetComponent<Canvas>()->sortOrder = -1;  // now below the first canvas
    EXPECT_EQ(f.At({500, 500}), "bar");
    EXPECT_EQ(f.At({650, 650}), "dialog");
}

}  // namespace
}  // namespace Fenwold
