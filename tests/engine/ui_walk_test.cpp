/*
 * Checks what the walk over the UI hands to its callback: which objects it visits, in what order,
 * and with which opacity, corners, drawables and tint. Small scenes are built from canvases and
 * elements, and the callback records names while it compares the fields of the elements it
 * recognises. The recorded list is compared after the walk, since a check inside the callback
 * proves nothing about an object that was never visited.
 */
#include "engine/ui/ui_walk.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/display.h"
#include "engine/ui/drawable.h"
#include "engine/ui/event_system.h"
#include "engine/ui/group_opacity.h"
#include "engine/ui/rect_transform.h"

namespace Fenwold {
namespace {

TEST(UIWalk, GivesRenderersEveryDrawnElementInDrawOrderWithEffectiveOpacity) {
    Scene scene;
    scene.SetService(std::make_shared<Display>(Vec2{540, 960}));
    SceneObject& top = scene.CreateObject("top");
    // Created first but sorted above base, which keeps the default order, so the walk has to go by
    // sortOrder and not by creation.
    top.AddComponent<Canvas>().sortOrder = 2;
    SceneObject& base = scene.CreateObject("base");
    base.AddComponent<Canvas>();
    SceneObject& panel = CreateElement(base, "panel", {0, 0}, {10, 20}, {300, 200}).Object();
    panel.AddComponent<GroupOpacity>().opacity = 0.5f;
    auto& image = panel.AddComponent<Image>();
    image.shape = ImageShape::RoundedRectangle;
    SceneObject& text = CreateFilling(panel, "text").Object();
    text.AddComponent<GroupOpacity>().opacity = 0.5f;
    text.AddComponent<Label>().text = "Привет";
    // An invisible group takes its child out of the drawn walk as well, although both objects stay
    // active.
    SceneObject& hidden = CreateFilling(base, "hidden").Object();
    hidden.AddComponent<GroupOpacity>().SetVisible(false);
    CreateFilling(hidden, "inside").Object().AddComponent<Image>();
    SceneObject& off = CreateFilling(base, "off").Object();
    off.SetActive(false);
    CreateElement(top, "dialog").Object().AddComponent<Image>().enabled = false;

    std::vector<std::string> order;
    ForEachUIElement(scene, [&](const UIElement& e) {
        order.push_back(std::string(e.depth, '-') + e.object->Name());
        if (e.object == &panel) {
            EXPECT_EQ(e.image, &image);
            EXPECT_EQ(e.label, nullptr);
            EXPECT_FLOAT_EQ(e.frame.opacity, 0.5f);
            EXPECT_EQ(e.corners[0], (Vec2{10, 20}));
            // The 540 pixel wide screen shows 1080 canvas units, a scale of 0.5, so the far corner
            // (10 + 300, 20 + 200) lands on (155, 110).
            EXPECT_EQ(e.ScreenCorners()[2], (Vec2{155, 110}));
        }
        if (e.object == &text) {
            ASSERT_NE(e.label, nullptr);
            EXPECT_EQ(e.label->text, "Привет");
            // Group opacities multiply down the tree: 0.5 of the panel times 0.5 of the text.
            EXPECT_FLOAT_EQ(e.frame.opacity, 0.25f);
        }
        if (e.object->Name() == "dialog") {
            EXPECT_EQ(e.image, nullptr);  // disabled: not drawn
        }
    });
    EXPECT_EQ(order, (std::vector<std::string>{"base", "-panel", "--text", "top", "-dialog"}));

    order.clear();
    // With UIVisit::Active the invisible group and its child are visited too, while the
    // deactivated object still stays out.
    ForEachUIElement(
        scene, [&](const UIElement& e) { order.push_back(e.object->Name()); }, UIVisit::Active);
    EXPECT_EQ(order, (std::vector<std::string>{"base", "panel", "text", "hidden", "inside", "top",
                                               "dialog"}));
}

TEST(UIWalk, MarksTheSelectedButtonAndItsTint) {
    Scene scene;
    SceneObject& canvas = scene.CreateObject("canvas");
    canvas.AddComponent<Canvas>();
    EventSystem& events = EventSystem::Install(scene);
    auto make = [&](const char* name) -> Button& {
        SceneObject& o = CreateElement(canvas, name).Object();
        o.AddComponent<Image>();
        return o.AddComponent<Button>();
    };
    Button& focused = make("focused");
    Button& plain = make("plain");
    Button& off = make("off");
    // Gives the third button the disabled tint, so that the selected, the normal and the disabled
    // state are each seen once.
    off.interactable = false;
    events.SetSelected(&focused);
    std::vector<std::string> seen;
    ForEachUIElement(scene, [&](const UIElement& e) {
        // The walk also visits the canvas object, which has no button.
        if (!e.button) return;
        seen.push_back(e.object->Name() + (e.selected ? "*" : ""));
        EXPECT_EQ(e.tint, e.button->CurrentTint());
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"focused*", "plain", "off"}));
    EXPECT_EQ(focused.CurrentTint(), focused.selectedTint);
    EXPECT_EQ(plain.CurrentTint(), plain.normalTint);
    EXPECT_EQ(off.CurrentTint(), off.disabledTint);
}

}  // namespace
}  // namespace Fenwold
