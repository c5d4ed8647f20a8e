/*
 * Drives UI animations on a small scene frame by frame and compares the animated values with
 * numbers worked out by hand. Tests build a fresh AnimFixture, get an animation from UIAnimation's
 * static functions or add it as a component, set its options, start it and then advance time
 * through Frames. Time moves only when a frame is run, so the default step of 0.25 puts a run of
 * length 1 at its midpoint after two frames and at its end after four. A finished run may remove
 * its animation, so references to it are not used past that point.
 */
#include "ui/ui_animation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/display.h"
#include "engine/ui/drawable.h"
#include "engine/ui/group_opacity.h"
#include "engine/ui/rect_transform.h"

namespace Fenwold {
namespace {

using Type = UIAnimation::Type;
using Style = UIAnimation::Style;

// Members initialise in the order they are declared and each builds on those above it: the scene
// first, then the canvas, the element on it and the element's components. Reordering them would
// use references before they are bound.
struct AnimFixture {
    Scene scene;
    SceneObject& canvas = scene.CreateObject("canvas");
    RectTransform& rect = CreateElement(canvas, "panel", {0.5f, 0.5f}, {0, 0}, {200, 100});
    SceneObject& panel = rect.Object();
    GroupOpacity& group = panel.AddComponent<GroupOpacity>();
    Image& image = panel.AddComponent<Image>();
    AnimFixture() {
        canvas.AddComponent<Canvas>();
        scene.FinishBuild();
    }
    void Frames(int n, float dt = 0.25f) {
        for (int i = 0; i < n; ++i) scene.RunFrame(dt);
    }
    // Counts on the panel alone; an animation on another object, such as the spinner further down,
    // has to be counted there.
    size_t LiveAnimations() { return panel.GetComponents<UIAnimation>().size(); }
};

struct StyleCase {
    Style style;
    float expectedAtHalf;
};

TEST(UIAnimation, EasingStylesGiveTheirShareOfTheWayAtHalfTime) {
    // The shares at half time: 0.5 cubed is 0.125 for EaseIn, 1 - 0.125 is 0.875 for EaseOut, and
    // 0.8 is the middle key of the custom curve set below.
    const StyleCase cases[] = {{Style::Linear, 0.5f},
                               {Style::EaseIn, 0.125f},
                               {Style::EaseOut, 0.875f},
                               {Style::Custom, 0.8f}};
    for (const StyleCase& c : cases) {
        AnimFixture f;
        UIAnimation& fade = UIAnimation::Alpha(f.group, 1, 0, 1.0f);
        fade.style = c.style;
        // Set for every style on purpose: if Linear read the curve too, it would give 0.8 here
        // instead of 0.5.
        fade.animationCurve = Curve{{0, 0}, {0.5f, 0.8f}, {1, 1}};
        fade.Play();
        f.Frames(2);
        // The fade runs from 1 down to 0, so the opacity is what is left of the way: EaseIn has
        // covered 0.125 and leaves 0.875.
        EXPECT_NEAR(f.group.opacity, 1 - c.expectedAtHalf, 1e-5) << static_cast<int>(c.style);
        EXPECT_TRUE(fade.IsPlaying());
        f.Frames(2);
        EXPECT_FLOAT_EQ(f.group.opacity, 0);
        EXPECT_EQ(f.LiveAnimations(), 0u);  // done and removed
    }
}

struct TypeCase {
    Type type;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    float (*read)(const AnimFixture&);
};

TEST(UIAnimation, EveryTypeWritesItsOwnValueAndNothingElse) {
    const TypeCase cases[] = {
        {Type::PositionX, [](const AnimFixture& f) { return f.rect.anchoredPosition.x; }},
        {Type::PositionY, [](const AnimFixture& f) { return f.rect.anchoredPosition.y; }},
        {Type::ScaleX, [](const AnimFixture& f) { return f.rect.localScale.x; }},
        {Type::ScaleY, [](const AnimFixture& f) { return f.rect.localScale.y; }},
        {Type::RotationZ, [](const AnimFixture& f) { return f.rect.rotationZ; }},
        {Type::Width, [](const AnimFixture& f) { return f.rect.sizeDelta.x; }},
        {Type::Height, [](const AnimFixture& f) { return f.rect.sizeDelta.y; }},
        {Type::Alpha, [](const AnimFixture& f) { return f.group.opacity; }},
        {Type::Color, [](const AnimFixture& f) { return f.image.color.g; }},
    };
    // Never animated and never stepped, so it supplies the expected value of each property that
    // the current case must leave alone.
    const AnimFixture untouched;
    for (const TypeCase& c : cases) {
        SCOPED_TRACE(AnimationTypeName(c.type));
        AnimFixture f;
        // Colour has its own creating function because its ends are colours, not single numbers.
        // The table reads the green channel, which goes from 0 to 1 like the other values.
        if (c.type == Type::Color) {
            UIAnimation::CreateColorAnimation(f.panel, false, Color{0, 0, 0, 0}, Color{1, 1, 1, 1},
                                              1)
                .Play();
        } else {
            UIAnimation::CreateAnimation(c.type, f.panel, false, 0, 1, 1).Play();
        }
        f.Frames(2);
        for (const TypeCase& other : cases) {
            // Two frames of 0.25 in a run of length 1 give 0.5 for the animated property; all
            // others must still equal the untouched fixture.
            const float expected = other.type == c.type ? 0.5f : other.read(untouched);
            EXPECT_FLOAT_EQ(other.read(f), expected) << AnimationTypeName(other.type);
        }
    }
}

TEST(UIAnimation, DurationZeroAppliesTheEndValueAtTheFirstFrameThenRemovesItself) {
    AnimFixture f;
    int finished = 0;
    // The short form takes the end value and the duration; the start is the element's current
    // position, here 0.
    UIAnimation& move = UIAnimation::PositionX(f.rect, 300, 0);
    move.OnAnimationFinished = [&](SceneObject& o) {
        EXPECT_EQ(&o, &f.panel);
        ++finished;
    };
    move.Play();
    EXPECT_FLOAT_EQ(f.rect.anchoredPosition.x, 0);  // nothing before the first frame
    f.Frames(1);
    EXPECT_FLOAT_EQ(f.rect.anchoredPosition.x, 300);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(f.LiveAnimations(), 0u);
    // Extra frames would raise the counter to 2 or more if the finished run were still being
    // updated.
    f.Frames(3);
    EXPECT_EQ(finished, 1);
}

// The player's system asks for less motion: a run ends within a few frames, eased as ever;
// a loop keeps its pace, and without the request the duration holds.
TEST(UIAnimation, WithReducedMotionARunEndsWithinAFewFrames) {
    // The run without the request is the control: three frames of 1/60 are 0.05 of 0.5, a tenth of
    // the way, so the position would be near 30 and not 300.
    for (const bool reduced : {false, true}) {
        AnimFixture f;
        auto display = std::make_shared<Display>();
        display->SetReducedMotion(reduced);
        f.scene.SetService<Display>(display);
        UIAnimation& move = UIAnimation::PositionX(f.rect, 0, 300, 0.5f);
        move.Play();
        UIAnimation& fade = UIAnimation::Alpha(f.group, 1, 0, 0.5f);
        fade.loopType = UIAnimation::LoopType::Reverse;
        fade.Play();
        f.Frames(3, 1.0f / 60);
        // Comparing two booleans covers both cases: the end must be reached with the request and
        // must not be reached without it.
        EXPECT_EQ(f.rect.anchoredPosition.x == 300, reduced) << reduced;
        EXPECT_NEAR(f.group.opacity, 0.9f, 0.01f);  // the loop at its own pace either way
    }
}

TEST(UIAnimation, StartingTheSameKindAgainTakesOverTheRunningOne) {
    AnimFixture f;
    std::vector<std::string> finished;
    UIAnimation& first = UIAnimation::Alpha(f.group, 1, 0, 1.0f);
    first.style = Style::EaseOut;
    first.startOnFirstFrame = true;
    first.OnAnimationFinished = [&](SceneObject&) { finished.push_back("first"); };
    first.Play();
    f.Frames(2);
    // EaseOut has covered 0.875 of the way from 1 to 0, which leaves 0.125 as the start of the
    // next run.
    EXPECT_NEAR(f.group.opacity, 0.125f, 1e-5);

    UIAnimation& second = UIAnimation::Alpha(f.group, 0.5f, 1.0f);  // from the current value
    EXPECT_EQ(&second, &first);
    EXPECT_EQ(second.style, Style::EaseOut);  // kept
    second.Play();
    EXPECT_NEAR(second.fromValue, 0.125f, 1e-5);
    EXPECT_NE(&UIAnimation::Width(f.rect, 400, 1.0f), &first);  // another kind: its own
    f.Frames(4);
    EXPECT_FLOAT_EQ(f.group.opacity, 0.5f);
    // Exactly one entry also shows that the interrupted run reported nothing; only the run that
    // reached 0.5 did.
    EXPECT_EQ(finished, (std::vector<std::string>{"first"}));  // the callback stayed attached

    // A removed animation is never reused: the next one starts from the defaults.
    EXPECT_EQ(UIAnimation::GetAnimation(f.panel, Type::Alpha), nullptr);
    // GetAnimation above found nothing, while this call makes a new animation when none is there.
    UIAnimation& fresh = UIAnimation::GetUIAnimation(f.panel, Type::Alpha);
    EXPECT_EQ(fresh.style, Style::Linear);
    EXPECT_FALSE(fresh.OnAnimationFinished);
}

TEST(UIAnimation, AReverseLoopGoesBackAndForthWithoutEverFinishing) {
    AnimFixture f;
    bool finished = false;
    UIAnimation& pulse = UIAnimation::ScaleX(f.rect, 0, 1, 0.5f);
    pulse.loopType = UIAnimation::LoopType::Reverse;
    pulse.OnAnimationFinished = [&](SceneObject&) { finished = true; };
    pulse.Play();
    std::vector<float> seen;
    for (int i = 0; i < 8; ++i) {
        f.Frames(1);
        seen.push_back(f.rect.localScale.x);
    }
    // Each leg lasts 0.5, which is two frames, so eight frames are two full round trips. Exact
    // comparison works because these steps and shares have exact binary values.
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 1, 0.5f, 0, 0.5f, 1, 0.5f, 0}));
    EXPECT_FALSE(finished);
    EXPECT_TRUE(pulse.IsPlaying());
    EXPECT_EQ(f.LiveAnimations(), 1u);

    pulse.Stop();  // no callback, not removed, value kept
    // A loop still running would be back at 1 after these two frames, so staying at 0 proves the
    // stop.
    f.Frames(2);
    EXPECT_FLOAT_EQ(f.rect.localScale.x, 0);
    EXPECT_FALSE(finished);
    EXPECT_EQ(UIAnimation::GetAnimation(f.panel, Type::ScaleX), &pulse);
}

TEST(UIAnimation, CustomCurvesOvershootNumbersButColoursStopAtTheirEnd) {
    AnimFixture f;
    // The middle key lies above 1. At half time the position is 1.5 times 100, or 150, while an
    // unlimited colour would have red 1.5 and green 0.75.
    const Curve overshoot{{0, 0}, {0.5f, 1.5f}, {1, 1}};
    UIAnimation& move = UIAnimation::PositionX(f.rect, 0, 100, 1.0f);
    UIAnimation& tint = UIAnimation::Color(f.image, Color::Black(), Color{1, 0.5f, 0, 1}, 1.0f);
    for (UIAnimation* a : {&move, &tint}) {
        a->style = Style::Custom;
        a->animationCurve = overshoot;
        a->Play();
    }
    f.Frames(2);
    EXPECT_FLOAT_EQ(f.rect.anchoredPosition.x, 150);
    EXPECT_EQ(f.image.color, (Color{1, 0.5f, 0, 1}));
    f.Frames(2);
    EXPECT_FLOAT_EQ(f.rect.anchoredPosition.x, 100);
}

TEST(UIAnimation, DelayFirstFrameStartRepeatAndPlayOnStart) {
    AnimFixture f;
    // Differs from both the fixture's height and the end value 50, so a start read from the wrong
    // place would show.
    f.rect.sizeDelta.y = 10;
    UIAnimation& grow = UIAnimation::Height(f.rect, 50, 0.5f);  // from the current 10
    grow.startDelay = 0.5f;
    grow.startOnFirstFrame = true;
    grow.loopType = UIAnimation::LoopType::Repeat;
    grow.Play();
    EXPECT_FLOAT_EQ(f.rect.sizeDelta.y, 10);  // start value applied at once
    EXPECT_TRUE(grow.IsWaiting());
    // These two frames use up the delay of 0.5 exactly: the animation counts as playing but has
    // not moved yet.
    f.Frames(2);
    EXPECT_FLOAT_EQ(f.rect.sizeDelta.y, 10);  // still waiting
    EXPECT_TRUE(grow.IsPlaying());
    f.Frames(2);
    EXPECT_FLOAT_EQ(f.rect.sizeDelta.y, 50);
    // The next run reads its start again (now 50) and waits again.
    EXPECT_TRUE(grow.IsWaiting());
    // With the start read again, the repeated run goes from 50 to 50 and no longer changes the
    // height.
    EXPECT_FLOAT_EQ(grow.fromValue, 50);

    SceneObject& spinner = CreateElement(f.canvas, "spinner").Object();
    auto& turn = spinner.AddComponent<UIAnimation>();
    turn.type = Type::RotationZ;
    turn.toValue = 90;
    turn.duration = 0.5f;
    turn.playOnStart = true;
    // Nobody calls Play here. The run needs two frames, and the third leaves room for the start
    // itself.
    f.Frames(3);
    EXPECT_FLOAT_EQ(spinner.GetComponent<RectTransform>()->rotationZ, 90);
    EXPECT_EQ(spinner.GetComponents<UIAnimation>().size(), 1u);  // not made to remove itself
}

TEST(UIAnimation, AMissingTargetIsLoggedAndNothingPlays) {
    AnimFixture f;
    // Made without CreateElement and given no components, so there is nothing to fade or tint.
    SceneObject& bare = f.scene.CreateObject("bare");
    LogCapture log;
    UIAnimation& fade = UIAnimation::CreateAnimation(Type::Alpha, bare, false, 0, 1, 1);
    fade.Play();
    UIAnimation& tint = UIAnimation::CreateColorAnimation(bare, true, Color{}, Color::Black(), 1);
    tint.Play();
    EXPECT_FALSE(fade.IsPlaying());
    EXPECT_FALSE(tint.IsPlaying());
    EXPECT_TRUE(log.Contains(
        "[UIAnimation] Cannot play the Alpha animation on bare: it has no group opacity control."));
    EXPECT_TRUE(
        log.Contains("[UIAnimation] Cannot play the Color animation on bare: it has no drawable."));
    // Scale needs no target of its own: the element's transform is made for it.
    UIAnimation& scale = UIAnimation::CreateAnimation(Type::ScaleY, bare, false, 0, 2, 0.5f);
    scale.Play();
    EXPECT_TRUE(scale.IsPlaying());
    f.Frames(2);
    // ASSERT ends the test on null, since the next line dereferences the pointer.
    ASSERT_NE(bare.GetComponent<RectTransform>(), nullptr);
    EXPECT_FLOAT_EQ(bare.GetComponent<RectTransform>()->localScale.y, 2);
}

TEST(UIAnimation, ByIdOperationsAndDestroyAllActOnOneElement) {
    AnimFixture f;
    UIAnimation& a = UIAnimation::PositionX(f.rect, 0, 10, 1);
    UIAnimation& b = UIAnimation::PositionY(f.rect, 0, 10, 1);
    UIAnimation& c = UIAnimation::Width(f.rect, 0, 10, 1);
    // An id is a label that several animations of one element may share, not a unique key.
    a.id = b.id = "intro";
    c.id = "other";
    UIAnimation::PlayAllById(f.panel, "intro");
    EXPECT_TRUE(a.IsPlaying());
    EXPECT_TRUE(b.IsPlaying());
    EXPECT_FALSE(c.IsPlaying());
    EXPECT_EQ(UIAnimation::GetAnimationsById(f.panel, "intro").size(), 2u);
    UIAnimation::StopAllById(f.panel, "intro");
    EXPECT_FALSE(a.IsPlaying());
    UIAnimation::DestroyAllAnimations(f.panel);
    // Removal shows at once and regardless of id, so the flags are read before the next frame;
    // after it only the count is checked.
    EXPECT_TRUE(a.IsRemoved() && b.IsRemoved() && c.IsRemoved());
    f.Frames(1);
    EXPECT_EQ(f.LiveAnimations(), 0u);
}

}  // namespace
}  // namespace Fenwold
