// What the window, the browser page and the headless driver share around each frame; each
// of them only turns its own events into these calls, so a rule pinned here holds in all.

#include "engine/front_end_host.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drawable.h"
#include "engine/ui/rect_transform.h"

namespace Fenwold {
namespace {

TEST(FrameClock, PassesRealTimeOnButNeverAStallOrABackwardStep) {
    struct Case {
        const char* what;
        double from, to, longest, step;
    };
    const Case cases[] = {
        {"a frame at 60 Hz", 10.0, 10.0 + 1.0 / 60, FrameClock::LongestFrame, 1.0 / 60},
        {"a debugger's stall", 10.0, 14.0, FrameClock::LongestFrame, FrameClock::LongestFrame},
        {"just the longest", 10.0, 10.25, FrameClock::LongestFrame, 0.25},
        {"an idle page's step allows more", 10.0, 10.7, 1.0, 0.7},
        {"an idle page's late timer", 10.0, 13.0, 1.0, 1.0},
        {"a clock that went back", 10.0, 9.5, FrameClock::LongestFrame, 0.0},
    };
    for (const Case& c : cases) {
        FrameClock clock;
        clock.Start(c.from);
        EXPECT_NEAR(clock.Tick(c.to, c.longest), c.step, 1e-9) << c.what;
    }
}

TEST(FrameClock, MeasuresFromTheLastTickAndStartsOverAfterARestart) {
    FrameClock clock;
    EXPECT_DOUBLE_EQ(clock.Tick(100.0), FrameClock::FirstFrame);  // nothing to measure from
    EXPECT_NEAR(clock.Tick(100.1), 0.1, 1e-9);
    EXPECT_NEAR(clock.Tick(100.15), 0.05, 1e-9);
    clock.Restart();
    EXPECT_DOUBLE_EQ(clock.Tick(500.0), FrameClock::FirstFrame);
    EXPECT_NEAR(clock.Tick(500.02), 0.02, 1e-9);
}

TEST(FeedPointer, APressIsItsButtonsKeyAndAPointerSoATapIsSeenByBoth) {
    Input input;
    FeedPointer(input, {PointerEvent::Kind::Hover, 5, 6, 0});
    EXPECT_FALSE(input.AnyKeyDown());  // a mouse passing over presses nothing
    FeedPointer(input, {PointerEvent::Kind::Down, 10, 20, 0});
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Mouse0));
    EXPECT_TRUE(input.GetKey(KeyCode::Mouse0));
    FeedPointer(input, {PointerEvent::Kind::Move, 12, 24, 0});
    EXPECT_TRUE(input.GetKey(KeyCode::Mouse0));  // a drag holds the button
    FeedPointer(input, {PointerEvent::Kind::Up, 12, 24, 0});
    // Down and up within one frame: the frame still sees the press (the save on a tap).
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Mouse0));
    EXPECT_FALSE(input.GetKey(KeyCode::Mouse0));

    const auto& events = input.PointerEvents();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[1].kind, PointerEvent::Kind::Down);
    EXPECT_FLOAT_EQ(events[1].x, 10);
    EXPECT_FLOAT_EQ(events[1].y, 20);
    EXPECT_EQ(events[3].kind, PointerEvent::Kind::Up);

    input.EndFrame();
    FeedPointer(input, {PointerEvent::Kind::Down, 1, 1, 0}, KeyCode::Mouse1);
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Mouse1));
    EXPECT_FALSE(input.GetKeyDown(KeyCode::Mouse0));
    FeedPointer(input, {PointerEvent::Kind::Up, 1, 1, 0}, KeyCode::Mouse1);
    EXPECT_FALSE(input.GetKey(KeyCode::Mouse1));
}

// Notes what the scene tells its components, and what the picture is made of.
class Probe final : public Component {
public:
    std::vector<std::string> events;
    int frames = 0;
    float lastDelta = -1;

protected:
    void OnFrame() override {
        ++frames;
        lastDelta = GetScene().Time().DeltaTime();
    }
    void OnFocusChanged(bool focused) override { events.push_back(focused ? "focus" : "blur"); }
    void OnPauseChanged(bool paused) override { events.push_back(paused ? "pause" : "resume"); }
};

class Host : public ::testing::Test {
protected:
    Host() {
        probe = &scene.CreateObject("probe").AddComponent<Probe>();
        SceneObject& root = scene.CreateObject("canvas");
        root.AddComponent<Canvas>();
        image = &CreateElement(root, "square", {0, 0}, {10, 10}, {100, 100})
                     .Object()
                     .AddComponent<Image>();
        scene.FinishBuild();
    }

    Scene scene;
    Probe* probe = nullptr;
    Image* image = nullptr;
};

TEST_F(Host, FindsTheScenesDisplayOrAddsOneAndFitsItToTheDrawable) {
    auto own = std::make_shared<Display>(Vec2{10, 10});
    Scene withDisplay;
    withDisplay.SetService<Display>(own);
    EXPECT_EQ(&FrontEndHost(withDisplay).GetDisplay(), own.get());

    ASSERT_EQ(scene.Service<Display>(), nullptr);
    FrontEndHost host(scene);
    ASSERT_EQ(scene.Service<Display>(), &host.GetDisplay());
    EXPECT_NE(scene.Service<FrameDemand>(), nullptr);

    // A 1280 × 720 window on a doubled display: its drawable, all of it the screen.
    const Viewport& v = host.Fit(2560, 1440, 2);
    EXPECT_EQ(v.width, 2560);
    EXPECT_EQ(v.height, 1440);
    EXPECT_FLOAT_EQ(v.ScreenX(100), 200);
    EXPECT_EQ(host.GetDisplay().Size(), (Vec2{2560, 1440}));

    int changes = 0;
    host.GetDisplay().OnChanged.AddListener([&] { ++changes; });
    host.Fit(2560, 1440, 2);
    EXPECT_EQ(changes, 0);  // the same size again moves no layout
    host.Fit(1440, 2560, 2);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(host.GetDisplay().Size(), (Vec2{1440, 2560}));
}

TEST_F(Host, APictureIsDrawnOnlyWhenItChangedOrTheScreenLostIt) {
    FrontEndHost host(scene);
    host.Fit(540, 960, 1);
    host.RunFrame(FrameClock::FirstFrame);
    DrawList first = host.Picture();
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(host.NeedsDrawing(first));  // nothing is on screen yet
    host.Shown(first);
    EXPECT_EQ(host.OnScreen(), first);

    host.RunFrame(FrameClock::FirstFrame);
    EXPECT_FALSE(host.NeedsDrawing(host.Picture()));  // a frame that changed nothing

    image->color = {1, 0, 0, 1};
    host.RunFrame(FrameClock::FirstFrame);
    const DrawList red = host.Picture();
    EXPECT_TRUE(host.NeedsDrawing(red));
    host.Shown(red);
    EXPECT_FALSE(host.NeedsDrawing(red));

    // The same picture, but the screen no longer holds it.
    for (const char* why : {"exposed", "resized", "resumed"}) {
        const std::string what = why;
        if (what == "exposed") host.RedrawWhole();
        if (what == "resized") host.Fit(540, 960, 1);
        if (what == "resumed") {
            host.SetPaused(true);
            host.Shown(red);
            host.SetPaused(false);
        }
        EXPECT_TRUE(host.WholeRedrawAsked()) << why;
        EXPECT_TRUE(host.NeedsDrawing(red)) << why;
        host.Shown(red);
        EXPECT_FALSE(host.NeedsDrawing(red)) << why;
    }
}

TEST_F(Host, FocusAndPauseAreToldOncePerChange) {
    FrontEndHost host(scene);
    host.RunFrame(FrameClock::FirstFrame);  // the probe starts
    EXPECT_TRUE(host.Focused());
    host.SetFocus(true);  // a window that opens focused says so: no news
    host.SetFocus(false);
    host.SetFocus(false);
    host.SetPaused(true);
    host.SetPaused(true);
    EXPECT_TRUE(host.Paused());
    host.SetPaused(false);
    host.SetFocus(true);
    EXPECT_EQ(probe->events, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
}

TEST_F(Host, ThePausesTimeIsNotPassedOnToTheFrameAfterIt) {
    FrontEndHost host(scene);
    FrameClock& clock = host.Clock();
    clock.Start(0);
    EXPECT_NEAR(clock.Tick(0.02), 0.02, 1e-9);
    host.SetPaused(true);
    host.SetPaused(false);  // back after a minute away
    EXPECT_DOUBLE_EQ(clock.Tick(60.0), FrameClock::FirstFrame);
}

TEST_F(Host, RunsTheFrameAndMovesTheAudioOnUnlessADevicePlaysIt) {
    auto output = std::make_shared<AudioOutput>(1000);
    scene.SetService<AudioOutput>(output);
    auto voice = std::make_shared<AudioVoice>(
        AudioVoice{.clip = AudioClip::FromFloat("tick", 1000, 1, std::vector<float>(1000, 0.1f)),
                   .playing = true});
    output->Attach(voice);
    FrontEndHost host(scene);

    host.RunFrame(0.25);
    EXPECT_EQ(probe->frames, 1);
    EXPECT_FLOAT_EQ(probe->lastDelta, 0.25f);
    EXPECT_NEAR(voice->position, 250, 1e-6);  // no device: scene time moves the sounds

    host.RunFrame(0.25, true);
    EXPECT_EQ(probe->frames, 2);
    EXPECT_NEAR(voice->position, 250, 1e-6);  // the device's own pull moves them
}

TEST_F(Host, AnIdleFrontEndRestsUntilTheFrameTheSceneAskedFor) {
    FrontEndHost host(scene);
    FrameDemand& demand = *scene.Service<FrameDemand>();
    EXPECT_EQ(host.RestMs(250), 250);  // nobody asked: the longest rest

    demand.WakeIn(0.1234);
    EXPECT_EQ(host.RestMs(250), 124);  // rounded up: never woken before the change
    EXPECT_EQ(host.RestMs(250), 250);  // the request was used up

    demand.WakeIn(3);
    EXPECT_EQ(host.RestMs(250), 250);

    // An ask from before a frame is the last frame's: the frame asks again if it still wants.
    demand.WakeIn(0.01);
    host.RunFrame(FrameClock::FirstFrame);
    EXPECT_EQ(host.RestMs(250), 250);

    for (bool drew : {false, false, true, false}) host.CountFrame(drew);
    EXPECT_EQ(host.UnchangedFrames(), 1);
    host.CountFrame(false);
    EXPECT_EQ(host.UnchangedFrames(), 2);
    host.KeepAwake();
    EXPECT_EQ(host.UnchangedFrames(), 0);
}

}  // namespace
}  // namespace Fenwold
