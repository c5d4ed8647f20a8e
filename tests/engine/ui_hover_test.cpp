// The pointer-over state: the button a mouse rests over, its tint, and what never hovers.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drawable.h"
#include "engine/ui/event_system.h"
#include "engine/ui/group_opacity.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_walk.h"

namespace Fenwold {
namespace {

using K = PointerEvent::Kind;

struct HoverFixture {
    Scene scene;
    SceneObject& canvas = scene.CreateObject("canvas");
    EventSystem& events = EventSystem::Install(scene);
    Button* left = nullptr;
    Button* right = nullptr;

    HoverFixture() {
        canvas.AddComponent<Canvas>();
        left = &MakeButton("left", {0, 0});
        right = &MakeButton("right", {200, 0});
        scene.FinishBuild();
    }
    Button& MakeButton(std::string name, Vec2 at) {
        SceneObject& o = CreateElement(canvas, std::move(name), {0, 0}, at, {100, 100}).Object();
        o.AddComponent<Image>();
        return o.AddComponent<Button>();
    }
    void Frame(K kind, Vec2 at, int id = 0) {
        scene.GetInput().PushPointer({kind, at.x, at.y, id});
        scene.RunFrame(0.016f);
    }
    void Frame() { scene.RunFrame(0.016f); }
};

TEST(Hover, TheButtonUnderAMouseIsHoveredUntilTheMouseMovesOffOrLeaves) {
    HoverFixture f;
    f.Frame(K::Hover, {50, 50});
    EXPECT_EQ(f.events.Hovered(), f.left);
    EXPECT_TRUE(f.left->IsHovered());
    EXPECT_FALSE(f.right->IsHovered());
    f.Frame();  // a still mouse stays over it
    EXPECT_EQ(f.events.Hovered(), f.left);
    f.Frame(K::Hover, {250, 50});
    EXPECT_EQ(f.events.Hovered(), f.right);
    f.Frame(K::Hover, {150, 50});  // between the two
    EXPECT_EQ(f.events.Hovered(), nullptr);
    f.Frame(K::Hover, {250, 50});
    f.Frame(K::Leave, {0, 0});
    EXPECT_EQ(f.events.Hovered(), nullptr);
    EXPECT_FALSE(f.right->IsHovered());
}

TEST(Hover, AHoveredButtonStaysHoveredWhilePressedAndLosesItWhenDisabled) {
    HoverFixture f;
    f.Frame(K::Hover, {50, 50});
    f.scene.GetInput().PushPointer({K::Down, 50, 50, 0});
    f.Frame();
    EXPECT_EQ(f.events.Hovered(), f.left);
    EXPECT_EQ(f.left->CurrentTint(), f.left->pressedTint);
    f.Frame(K::Up, {50, 50});
    EXPECT_EQ(f.events.Hovered(), f.left);  // the mouse is still there
    f.left->interactable = false;
    f.Frame();
    EXPECT_EQ(f.events.Hovered(), nullptr);
    EXPECT_EQ(f.left->CurrentTint(), f.left->disabledTint);
}

TEST(Hover, TheShadeDarkensLightColoursAndLightensDarkOnesKeepingAlpha) {
    struct Case {
        Color shown;
        bool lighter;
    };
    const Case cases[] = {
        {Color::White(), false},
        {Color::FromBytes(232, 237, 246), false},  // a light theme's button
        {Color::FromBytes(28, 34, 48), true},      // a dark theme's cell
        {Color::Black().WithAlpha(0.5f), true},
    };
    for (const Case& c : cases) {
        const Color shaded = HoverShade(c.shown);
        const float before = c.shown.r + c.shown.g + c.shown.b;
        const float after = shaded.r + shaded.g + shaded.b;
        EXPECT_EQ(after > before, c.lighter) << before;
        EXPECT_GT(std::abs(after - before), 0.1f) << before;  // enough to see
        EXPECT_FLOAT_EQ(shaded.a, c.shown.a);
    }
}

TEST(Hover, TouchesAndTapsWithoutAHoverNeverHover) {
    HoverFixture f;
    int clicks = 0;
    f.left->onClick.AddListener([&clicks] { ++clicks; });
    // A finger (pointer 1), then a tap of pointer 0 as the headless driver sends it.
    for (int id : {1, 0}) {
        f.scene.GetInput().PushPointer({K::Down, 50, 50, id});
        f.Frame(K::Up, {50, 50}, id);
        EXPECT_EQ(f.events.Hovered(), nullptr) << id;
    }
    EXPECT_EQ(clicks, 2);
}

TEST(Hover, WhatOpensOverAStillMouseTakesTheHoverAway) {
    HoverFixture f;
    f.Frame(K::Hover, {50, 50});
    ASSERT_EQ(f.events.Hovered(), f.left);
    // A panel that catches taps over everything, as a popup's dim does.
    SceneObject& cover = CreateElement(f.canvas, "cover", {0, 0}, {0, 0}, {400, 400}).Object();
    cover.AddComponent<Image>();
    f.Frame();
    EXPECT_EQ(f.events.Hovered(), nullptr);
    cover.SetActive(false);
    f.Frame();
    EXPECT_EQ(f.events.Hovered(), f.left);
    // A group that is not interactive swallows the hover like a tap.
    f.left->Object().AddComponent<GroupOpacity>().interactive = false;
    f.Frame();
    EXPECT_EQ(f.events.Hovered(), nullptr);
}

// Takes presses like a switch does, without being a button.
class Switch final : public Component, public PointerHandler {
public:
    int HandledKinds() const override { return PointerKind::Press | PointerKind::Drag; }
};
class DragOnly final : public Component, public PointerHandler {
public:
    int HandledKinds() const override { return static_cast<int>(PointerKind::Drag); }
};

TEST(Hover, AHandShowsOverWhatAPressActsOnAndOnlyButtonsTakeTheHoverShade) {
    HoverFixture f;
    SceneObject& toggle = CreateElement(f.canvas, "switch", {0, 0}, {0, 300}, {100, 100}).Object();
    toggle.AddComponent<Image>();
    toggle.AddComponent<Switch>();
    SceneObject& list = CreateElement(f.canvas, "list", {0, 0}, {200, 300}, {100, 100}).Object();
    list.AddComponent<Image>();
    list.AddComponent<DragOnly>();
    struct Case {
        Vec2 at;
        bool pressable;
        const Button* hovered;
    };
    const Case cases[] = {
        {{50, 50}, true, f.left},
        {{50, 350}, true, nullptr},    // the switch
        {{250, 350}, false, nullptr},  // dragged, not pressed
        {{150, 50}, false, nullptr},   // nothing
    };
    for (const Case& c : cases) {
        f.Frame(K::Hover, c.at);
        EXPECT_EQ(f.events.OverPressable(), c.pressable) << c.at.x << "," << c.at.y;
        EXPECT_EQ(f.events.Hovered(), c.hovered) << c.at.x << "," << c.at.y;
    }
    f.Frame(K::Hover, {50, 50});
    f.left->interactable = false;
    f.Frame();
    EXPECT_FALSE(f.events.OverPressable());  // a disabled button is no place for a hand
    f.Frame(K::Leave, {});
    EXPECT_FALSE(f.events.OverPressable());
}

TEST(Hover, TheUiWalkGivesRenderersTheHoveredImageShaded) {
    HoverFixture f;
    f.left->GetComponent<Image>()->color = Color::FromBytes(28, 34, 48);
    f.right->GetComponent<Image>()->color = Color::FromBytes(28, 34, 48);
    f.Frame(K::Hover, {250, 50});
    int seen = 0;
    ForEachUIElement(f.scene, [&](const UIElement& e) {
        if (!e.button) return;
        ++seen;
        const bool isRight = e.button == f.right;
        EXPECT_EQ(e.hovered, isRight);
        const Color plain = e.image->color * e.tint;
        EXPECT_EQ(e.ImageColor(), isRight ? HoverShade(plain) : plain);
    });
    EXPECT_EQ(seen, 2);
}

}  // namespace
// Play by keys puts the hover look to rest until the mouse moves again; a click does not.
TEST(Hover, AKeyHidesTheHoverUntilTheMouseMovesAgain) {
    HoverFixture f;
    f.Frame(K::Hover, {50, 50});
    ASSERT_EQ(f.events.Hovered(), f.left);
    f.scene.GetInput().PressKey(KeyCode::RightArrow);
    f.Frame();
    EXPECT_EQ(f.events.Hovered(), nullptr);
    EXPECT_FALSE(f.events.OverPressable());
    f.Frame();
    EXPECT_EQ(f.events.Hovered(), nullptr);  // the mouse still rests: no hover
    f.Frame(K::Hover, {51, 50});
    EXPECT_EQ(f.events.Hovered(), f.left);
    f.scene.GetInput().PressKey(KeyCode::Mouse0);
    f.Frame();
    EXPECT_EQ(f.events.Hovered(), f.left);
}

// A button whose click the player never sees act promises nothing: no hover, no hand.
TEST(Hover, AButtonWithoutAHoverLookIsNeitherHoveredNorAPlaceForAHand) {
    HoverFixture f;
    f.left->hoverLook = false;
    f.Frame(K::Hover, {50, 50});
    EXPECT_EQ(f.events.Hovered(), nullptr);
    EXPECT_FALSE(f.events.OverPressable());
    f.Frame(K::Hover, {250, 50});
    EXPECT_EQ(f.events.Hovered(), f.right);
}

}  // namespace Fenwold
