/*
 * Drives the UI event system with queued pointer input and checks which buttons and handlers
 * react. TapFixture builds a scene with one canvas and an installed event system; a test adds
 * elements, queues Down, Move and Up events, and then runs a frame, which is when they take
 * effect. Buttons report through click counters, while Recorder writes its callbacks down as text
 * so that their order and positions can be compared. No display is set, so the canvas scale is 1
 * and pointer positions read directly as canvas units.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drawable.h"
#include "engine/ui/event_system.h"
#include "engine/ui/group_opacity.h"
#include "engine/ui/rect_transform.h"

namespace Fenwold {
namespace {

// Records the pointer events it takes, with positions in its own units.
class Recorder : public Component, public PointerHandler {
public:
    // Public so that a test can narrow what one instance takes: the knob below is cut down to
    // drags, which lets its presses pass on to the track.
    int kinds = PointerKind::Press | PointerKind::Drag;
    std::vector<std::string> seen;

    int HandledKinds() const override { return kinds; }
    void OnPointerDown(const PointerData& d) override { Note("down", d); }
    void OnPointerUp(const PointerData& d) override { Note("up", d); }
    void OnPointerClick(const PointerData& d) override { Note("click", d); }
    void OnBeginDrag(const PointerData& d) override { Note("begin", d); }
    void OnDrag(const PointerData& d) override { Note("drag", d); }
    void OnEndDrag(const PointerData& d) override { Note("end", d); }

private:
    // The object needs a RectTransform with a non-zero scale, or there is no local point to read.
    // Positions count from the pivot, which is the top-left corner for the elements used here, and
    // the cast drops any fraction.
    void Note(const char* what, const PointerData& d) {
        const auto local = GetComponent<RectTransform>()->ScreenToLocal(d.position);
        seen.push_back(std::string(what) + " " + std::to_string(static_cast<int>(local->x)) + "," +
                       std::to_string(static_cast<int>(local->y)));
    }
};

// The scene is declared first because the canvas and the event system are both made from it during
// member initialization.
struct TapFixture {
    Scene scene;
    SceneObject& canvas = scene.CreateObject("canvas");
    EventSystem& events = EventSystem::Install(scene);
    TapFixture() {
        canvas.AddComponent<Canvas>();
        scene.FinishBuild();
    }
    // A button with an image whose top-left corner is `at` (canvas = screen units here).
    Button& MakeButton(SceneObject& parent, std::string name, Vec2 at, int& clicks) {
        SceneObject& o = CreateElement(parent, std::move(name), {0, 0}, at, {100, 100}).Object();
        o.AddComponent<Image>();
        Button& b = o.AddComponent<Button>();
        // The counter is captured by reference, so it must stay alive for as long as the button
        // can still be clicked.
        b.onClick.AddListener([&clicks] { ++clicks; });
        return b;
    }
    // Only queues the event. Several calls before one Frame() are handled in that frame, in the
    // order they were pushed.
    void Pointer(PointerEvent::Kind kind, Vec2 at, int id = 0) {
        scene.GetInput().PushPointer({kind, at.x, at.y, id});
    }
    void Frame() { scene.RunFrame(0.016f); }
    void Tap(Vec2 at) {
        Pointer(PointerEvent::Kind::Down, at);
        Pointer(PointerEvent::Kind::Up, at);
        Frame();
    }
};

struct ClickCase {
    const char* name;
    std::vector<std::pair<PointerEvent::Kind, Vec2>> events;
    int clicksA, clicksB;
};

TEST(EventSystem, AClickIsADownAndAnUpOnTheSameButton) {
    using K = PointerEvent::Kind;
    // Button a covers x 0 to 100 and b covers 200 to 300, so x = 250 is on b and (500, 500) is on
    // neither. Sliding off and back still clicks a, since only the ends of the gesture have to
    // match.
    const ClickCase cases[] = {
        {"tap", {{K::Down, {50, 50}}, {K::Up, {50, 50}}}, 1, 0},
        {"down on one, up on the other", {{K::Down, {50, 50}}, {K::Up, {250, 50}}}, 0, 0},
        {"slide off and back",
         {{K::Down, {50, 50}}, {K::Move, {250, 50}}, {K::Move, {60, 60}}, {K::Up, {60, 60}}},
         1,
         0},
        {"up on empty space", {{K::Down, {250, 50}}, {K::Up, {500, 500}}}, 0, 0},
        {"up without a down", {{K::Up, {50, 50}}}, 0, 0},
        {"tap on the label over b", {{K::Down, {250, 50}}, {K::Up, {250, 50}}}, 0, 1},
    };
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each case keeps a held pointer or a selection from leaking into the
        // next one.
        TapFixture f;
        int a = 0, b = 0;
        f.MakeButton(f.canvas, "a", {0, 0}, a);
        Button& bb = f.MakeButton(f.canvas, "b", {200, 0}, b);
        // With tapTarget set, the label is what the pointer hits instead of the button under it.
        // The click must then climb from the label to its parent b.
        CreateFilling(bb.Object(), "text").Object().AddComponent<Label>().tapTarget = true;
        for (const auto& [kind, at] : c.events) f.Pointer(kind, at);
        f.Frame();
        EXPECT_EQ(a, c.clicksA);
        EXPECT_EQ(b, c.clicksB);
    }
}

TEST(EventSystem, PressingFromCodeRunsTheListenersExactlyAsATapWould) {
    TapFixture f;
    int clicks = 0;
    SceneObject& panel = CreateFilling(f.canvas, "panel").Object();
    Button& button = f.MakeButton(panel, "b", {0, 0}, clicks);
    // Press() runs the listeners at once, without a frame, and returns whether it did. This call
    // and the tap after it make the count 2.
    EXPECT_TRUE(button.Press());
    f.Tap({50, 50});
    EXPECT_EQ(clicks, 2);

    button.interactable = false;
    EXPECT_FALSE(button.Press());
    f.Tap({50, 50});
    EXPECT_EQ(clicks, 2);

    button.interactable = true;
    auto& group = panel.AddComponent<GroupOpacity>();
    group.interactive = false;  // a disabled parent disables the button
    EXPECT_FALSE(button.Press());
    f.Tap({50, 50});
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(button.CurrentTint(), button.disabledTint);

    // The group is switched back on first, so that the inactive panel is the only thing left that
    // can refuse the press.
    group.interactive = true;
    panel.SetActive(false);
    EXPECT_FALSE(button.Press());
    panel.SetActive(true);
    EXPECT_TRUE(button.Press());
    EXPECT_EQ(clicks, 3);
}

TEST(EventSystem, TheSelectedButtonIsFocusedTintedAndForgottenWhenDestroyed) {
    TapFixture f;
    int clicks = 0;
    // Both buttons add to the same counter, so the final check for 0 covers a stray click on
    // either of them.
    Button& a = f.MakeButton(f.canvas, "a", {0, 0}, clicks);
    Button& b = f.MakeButton(f.canvas, "b", {200, 0}, clicks);
    EXPECT_EQ(f.events.Selected(), nullptr);
    a.Select();
    EXPECT_TRUE(a.IsSelected());
    EXPECT_EQ(a.CurrentTint(), a.selectedTint);
    EXPECT_EQ(b.CurrentTint(), b.normalTint);
    f.events.SetSelected(&b);
    EXPECT_FALSE(a.IsSelected());
    f.Pointer(PointerEvent::Kind::Down, {250, 50});
    f.Frame();
    EXPECT_TRUE(b.IsPressed());
    EXPECT_EQ(b.CurrentTint(), b.pressedTint);  // the press shows over the focus
    // Destroyed while it is both selected and held down, so the event system has to drop both
    // references before the Up arrives.
    f.scene.Destroy(b.Object());
    f.Frame();
    f.Pointer(PointerEvent::Kind::Up, {250, 50});
    f.Frame();  // the up goes nowhere: its button is gone
    EXPECT_EQ(f.events.Selected(), nullptr);
    EXPECT_EQ(clicks, 0);
}

TEST(EventSystem, PointerHandlersGetDownDragAndUpInTheirOwnUnits) {
    TapFixture f;
    SceneObject& track = CreateElement(f.canvas, "track", {0, 0}, {100, 100}, {200, 50}).Object();
    track.AddComponent<Image>();
    auto& slider = track.AddComponent<Recorder>();
    // The knob swallows drags only; presses still reach the track.
    SceneObject& knob = CreateElement(track, "knob", {0, 0}, {0, 0}, {50, 50}).Object();
    knob.AddComponent<Image>();
    auto& handle = knob.AddComponent<Recorder>();
    handle.kinds = static_cast<int>(PointerKind::Drag);

    // The track starts at (100, 100), so screen (110, 120) is its local (10, 20). The knob lies
    // over that point but takes no presses, so the Down goes to the track.
    f.Pointer(PointerEvent::Kind::Down, {110, 120});
    f.Pointer(PointerEvent::Kind::Move, {140, 120});
    f.Pointer(PointerEvent::Kind::Move, {400, 120});
    f.Pointer(PointerEvent::Kind::Up, {400, 120});
    f.Frame();
    EXPECT_EQ(slider.seen, (std::vector<std::string>{"down 10,20", "up 300,20"}));
    // The drag begins at the first Move, with that position and not the one of the Down. It stays
    // with the knob even at x = 400, far outside it.
    EXPECT_EQ(handle.seen,
              (std::vector<std::string>{"begin 40,20", "drag 40,20", "drag 300,20", "end 300,20"}));

    slider.seen.clear();
    handle.seen.clear();
    f.Pointer(PointerEvent::Kind::Down, {250, 120});  // on the track beside the knob
    f.Pointer(PointerEvent::Kind::Move, {260, 130});
    f.Frame();
    EXPECT_TRUE(f.events.IsPointerDown(0));
    f.Pointer(PointerEvent::Kind::Up, {260, 130});
    f.Frame();
    // One handler now takes both kinds: the drag ends before the up is reported, and no click
    // follows although the release is on the track.
    EXPECT_EQ(slider.seen, (std::vector<std::string>{"down 150,20", "begin 160,30", "drag 160,30",
                                                     "end 160,30", "up 160,30"}));
    EXPECT_TRUE(handle.seen.empty());
    EXPECT_FALSE(f.events.IsPointerDown(0));
}

}  // namespace
}  // namespace Fenwold
