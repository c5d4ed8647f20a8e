/*
 * Drives one switch through its API and through pointer events, and checks its state, its knob,
 * its colours and the events it raises. The state and the knob are separate: an animated set
 * changes the state at once and lets the knob catch up over later frames, while a drag moves the
 * knob first and settles the state on release. The colours and label opacities follow the knob's
 * position, which is why some checks run one more frame before reading them. Pointer events are
 * queued and take effect in the next frame.
 */
#include "board/toggle_slider.h"

#include <gtest/gtest.h>

#include <vector>

#include "board/screen_layouts.h"
#include "engine/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drawable.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

namespace Fenwold::Sudoku {
namespace {

// One switch in the middle of a 1080 × 1920 canvas; its knob runs 58 units either side.
struct SwitchScene {
    // Off rests at -58 and on at +58, so the full travel is 116 units.
    static constexpr float HalfTrack = 58;
    static constexpr Vec2 Centre{540, 960};

    Scene scene;
    SwitchLabels parts;
    ToggleSlider* toggle = nullptr;
    std::vector<bool> raised;
    Subscription listening;

    // Listens before the scene starts, so the event raised by the start itself is recorded too.
    // The callback keeps a pointer to this object, which therefore must not be copied or moved.
    explicit SwitchScene(bool defaultIsOn = true) {
        SceneObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        RectOf(canvas);
        EventSystem::Install(scene);
        parts = BuildToggleSlider(canvas, "Switch", {0.5f, 0.5f}, {});
        toggle = parts.toggle;
        toggle->defaultIsOn = defaultIsOn;
        listening = toggle->OnValueChanged.Subscribe([this](bool on) { raised.push_back(on); });
    }
    void Start() {
        scene.FinishBuild();
        scene.RunFrame(0);
    }
    void Frame(float seconds) { scene.RunFrame(seconds); }
    // trackX counts from the middle of the switch: 30 becomes x = 570 on the canvas.
    void Pointer(PointerEvent::Kind kind, float trackX) {
        scene.GetInput().PushPointer({kind, Centre.x + trackX, Centre.y, 0});
    }
    float KnobX() const { return toggle->handle->anchoredPosition.x; }
    Color TrackColor() const { return toggle->handleColorGraphic->color; }
    // The track colour expected at t, where 0 is the knob at the off end and 1 at the on end.
    Color Look(float t) const {
        return LerpColor(toggle->handleOffColor, toggle->handleOnColor, t);
    }
};

void ExpectColorNear(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f);
    EXPECT_NEAR(actual.g, expected.g, 1e-4f);
    EXPECT_NEAR(actual.b, expected.b, 1e-4f);
    EXPECT_NEAR(actual.a, expected.a, 1e-4f);
}

TEST(ToggleSlider, StartsInItsDefaultStateUnlessOneWasSetFirst) {
    for (bool setFirst : {false, true}) {
        SCOPED_TRACE(setFirst);
        SwitchScene s(true);
        if (setFirst) s.toggle->SetToggle(false, false);
        s.Start();
        EXPECT_EQ(s.toggle->IsOn(), !setFirst);
        EXPECT_FLOAT_EQ(s.KnobX(), setFirst ? -SwitchScene::HalfTrack : SwitchScene::HalfTrack);
        // There is one event either way. A state set before the start raises its own event, and
        // the start then neither overrides it nor raises another.
        EXPECT_EQ(s.raised, std::vector<bool>{!setFirst});
    }
}

TEST(ToggleSlider, EverySetRaisesTheEventAndPutsTheLookAtItsEnd) {
    SwitchScene s(false);
    s.Start();
    s.toggle->SetToggle(true, false);
    s.toggle->SetToggle(true, false);  // no change, still raised
    EXPECT_EQ(s.raised, (std::vector<bool>{false, true, true}));
    EXPECT_FLOAT_EQ(s.KnobX(), SwitchScene::HalfTrack);
    ExpectColorNear(s.TrackColor(), s.toggle->handleOnColor);
    EXPECT_FLOAT_EQ(s.parts.onText->color.a, 1);
    EXPECT_FLOAT_EQ(s.parts.offText->color.a, 0);

    s.toggle->Toggle();
    EXPECT_FALSE(s.toggle->IsOn());
    EXPECT_EQ(s.raised.back(), false);
}

TEST(ToggleSlider, AnAnimatedSetSlidesTheKnobEasingOutAndTheLookFollowsIt) {
    SwitchScene s(false);
    s.Start();
    // The value is the length of the slide in seconds, so the 0.1 second frame below lands exactly
    // halfway in time.
    s.toggle->handleAnimSpeed = 0.2f;
    s.toggle->SetToggle(true, true);
    EXPECT_TRUE(s.toggle->IsOn());  // the state changes at once, the knob follows
    EXPECT_TRUE(s.toggle->IsHandleAnimating());
    s.Frame(0.1f);
    // With half the time left the knob has covered 0.875 of the travel: -58 + 116 × 0.875 = 43.5.
    const float halfway = -58 + 116 * (1 - 0.125f);  // 1 − 0.5³ of the way
    EXPECT_NEAR(s.KnobX(), halfway, 1e-3f);
    s.Frame(0);  // the look of a frame follows the knob as it was when the frame began
    ExpectColorNear(s.TrackColor(), s.Look(0.875f));
    EXPECT_NEAR(s.parts.onText->color.a, 0.875f, 1e-4f);
    EXPECT_NEAR(s.parts.offText->color.a, 0.125f, 1e-4f);
    s.Frame(0.1f);
    EXPECT_FALSE(s.toggle->IsHandleAnimating());
    EXPECT_FLOAT_EQ(s.KnobX(), SwitchScene::HalfTrack);
    ExpectColorNear(s.TrackColor(), s.toggle->handleOnColor);

    s.toggle->handleAnimSpeed = 0;  // jumps
    s.toggle->SetToggle(false, true);
    EXPECT_FALSE(s.toggle->IsHandleAnimating());
    EXPECT_FLOAT_EQ(s.KnobX(), -SwitchScene::HalfTrack);
}

TEST(ToggleSlider, DraggingTheKnobPastTheTrackEndsStopsItThere) {
    SwitchScene s(false);
    s.Start();
    // Drops the event of the start, so that only those caused by the drag remain.
    s.raised.clear();
    s.Pointer(PointerEvent::Kind::Down, -SwitchScene::HalfTrack);  // on the knob
    s.Frame(0.016f);
    EXPECT_TRUE(s.toggle->IsHandleMoving());
    s.Pointer(PointerEvent::Kind::Move, 400);
    s.Frame(0.016f);
    EXPECT_FLOAT_EQ(s.KnobX(), SwitchScene::HalfTrack);
    // An extra frame lets the colour catch up with the knob moved in the frame before.
    s.Frame(0.016f);
    ExpectColorNear(s.TrackColor(), s.toggle->handleOnColor);
    s.Pointer(PointerEvent::Kind::Move, -400);
    s.Frame(0.016f);
    EXPECT_FLOAT_EQ(s.KnobX(), -SwitchScene::HalfTrack);
    EXPECT_TRUE(s.raised.empty());  // nothing changes while the finger is down

    // Both events are handled in one frame. The release point, 30 right of the middle, decides the
    // state, so the earlier swings to both ends leave no trace and a single event is raised.
    s.Pointer(PointerEvent::Kind::Move, 30);
    s.Pointer(PointerEvent::Kind::Up, 30);
    s.Frame(0.016f);
    EXPECT_FALSE(s.toggle->IsHandleMoving());
    EXPECT_TRUE(s.toggle->IsOn());
    EXPECT_EQ(s.raised, std::vector<bool>{true});
}

TEST(ToggleSlider, ReleasingOnTheSideOfTheCurrentStateChangesNothing) {
    SwitchScene s(true);
    s.Start();
    s.raised.clear();
    // The finger ends at 12, still on the on half, so there is no new state to announce although
    // the knob was moved.
    s.Pointer(PointerEvent::Kind::Down, 50);
    s.Pointer(PointerEvent::Kind::Move, 12);
    s.Pointer(PointerEvent::Kind::Up, 12);
    s.Frame(0.016f);
    EXPECT_TRUE(s.toggle->IsOn());
    EXPECT_TRUE(s.raised.empty());
    // The knob the finger left part-way goes back to its end.
    for (int i = 0; i < 20; ++i) s.Frame(0.05f);
    EXPECT_FLOAT_EQ(s.KnobX(), SwitchScene::HalfTrack);
    ExpectColorNear(s.TrackColor(), s.toggle->handleOnColor);
}

TEST(ToggleSlider, WithoutFollowingTheFingerATapOnEitherHalfSetsThatSide) {
    SwitchScene s(false);
    s.Start();
    s.toggle->handleFollowsMouse = false;
    s.raised.clear();
    struct Tap {
        float x;
        bool onAfter;
        // All the events raised so far, not just this tap's. A tap on the side already set adds
        // none, unlike SetToggle, which raises one even without a change.
        std::vector<bool> raisedAfter;
    };
    const Tap taps[] = {
        {40, true, {true}},
        {20, true, {true}},  // already on: no event
        {-10, false, {true, false}},
        {0, false, {true, false}},  // the middle counts as the off half
    };
    for (const Tap& t : taps) {
        SCOPED_TRACE(t.x);
        s.Pointer(PointerEvent::Kind::Down, t.x);
        s.Pointer(PointerEvent::Kind::Up, t.x);
        s.Frame(0.016f);
        EXPECT_EQ(s.toggle->IsOn(), t.onAfter);
        EXPECT_EQ(s.raised, t.raisedAfter);
        EXPECT_FALSE(s.toggle->IsHandleMoving());
    }
}

}  // namespace
}  // namespace Fenwold::Sudoku
