/*
 * Pins the order in which a scene creates, starts, runs, deactivates and destroys components, and
 * when timers and end-of-frame calls fall within a frame. Probes write each hook they receive into
 * a journal that the tests compare whole, so a missing, extra or misplaced call fails. Objects are
 * built first, FinishBuild then brings the active ones to life, and each RunFrame moves time on by
 * the step it is given. Destruction asked for with Destroy waits for the end of a frame, which is
 * why tests run one before checking its effects.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/scene.h"

namespace Fenwold {
namespace {

// Records every hook it sees into a shared journal.
class Probe : public Component {
public:
    // Keeps a reference to the journal, so the tests declare the journal before the scene and it
    // outlives the probes.
    Probe(std::vector<std::string>& journal, std::string name)
        : log(journal), id(std::move(name)) {}
    // Optional actions run inside the hook, after its own entry is logged, so whatever they cause
    // appears later in the journal.
    std::function<void()> onCreate;
    std::function<void()> onFrame;

protected:
    void OnCreate() override {
        log.push_back(id + ".create");
        if (onCreate) onCreate();
    }
    void OnStart() override { log.push_back(id + ".start"); }
    void OnFrame() override {
        log.push_back(id + ".frame");
        if (onFrame) onFrame();
    }
    void OnActivated() override { log.push_back(id + ".on"); }
    void OnDeactivated() override { log.push_back(id + ".off"); }
    void OnFocusChanged(bool f) override { log.push_back(id + (f ? ".focus" : ".blur")); }
    void OnPauseChanged(bool p) override { log.push_back(id + (p ? ".pause" : ".resume")); }
    void OnDestroy() override { log.push_back(id + ".destroy"); }

private:
    std::vector<std::string>& log;
    std::string id;
};

// Has no behaviour; it serves as something to look up by type and as an owner for timers and
// calls.
class Marker : public Component {};

using Journal = std::vector<std::string>;

TEST(SceneLifecycle, BuiltSceneCreatesAllInOnePassSoLookupsFindLaterObjects) {
    Journal j;
    Scene scene;
    auto& a = scene.CreateObject("a").AddComponent<Probe>(j, "a");
    Marker* seen = nullptr;
    // Runs during a's creation, when b's marker must already be findable although it was added
    // after a.
    a.onCreate = [&] { seen = scene.FindComponent<Marker>(); };
    scene.CreateObject("b").AddComponent<Marker>();
    EXPECT_TRUE(j.empty());
    scene.FinishBuild();
    EXPECT_NE(seen, nullptr);
    EXPECT_EQ(j, (Journal{"a.create", "a.on"}));
}

TEST(SceneLifecycle, StartRunsBeforeFirstFrameAndLateComponentsStartNextFrame) {
    Journal j;
    Scene scene;
    auto& a = scene.CreateObject("a").AddComponent<Probe>(j, "a");
    auto& b = scene.CreateObject("b").AddComponent<Probe>(j, "b");
    scene.FinishBuild();
    bool made = false;
    // Acts once, in the first frame, so that exactly one late component is made while frames are
    // being handed out.
    a.onFrame = [&] {
        if (made) return;
        made = true;
        scene.CreateObject("c").AddComponent<Probe>(j, "c");
    };
    (void)b;
    j.clear();
    scene.RunFrame(0.1f);
    // Both starts come before either frame. c is created and switched on at once, in the middle of
    // the pass, but gets no start or frame until the next RunFrame.
    EXPECT_EQ(j, (Journal{"a.start", "b.start", "a.frame", "c.create", "c.on", "b.frame"}));
    j.clear();
    scene.RunFrame(0.1f);
    EXPECT_EQ(j, (Journal{"c.start", "a.frame", "b.frame", "c.frame"}));
    EXPECT_NEAR(scene.Time().TimeSinceStart(), 0.2, 1e-6);
    EXPECT_FLOAT_EQ(scene.Time().DeltaTime(), 0.1f);
}

TEST(SceneLifecycle, InactiveObjectsAreCreatedWhenFirstActivatedAndGetNoFrames) {
    Journal j;
    Scene scene;
    auto& parent = scene.CreateObject("p");
    // Deactivated before the build, so the child, active in itself, is held back by its parent and
    // not even created.
    parent.SetActive(false);
    parent.CreateChild("child").AddComponent<Probe>(j, "c");
    scene.FinishBuild();
    scene.RunFrame(0.016f);
    EXPECT_TRUE(j.empty());
    EXPECT_EQ(scene.FindByName("child"), nullptr);
    // The second argument lets the search include inactive objects.
    EXPECT_NE(scene.FindByName("child", true), nullptr);
    // Creation happens inside SetActive, without waiting for a frame; start still waits for the
    // next one.
    parent.SetActive(true);
    EXPECT_EQ(j, (Journal{"c.create", "c.on"}));
    scene.RunFrame(0.016f);  // created during frame-less time of frame 1: starts in frame 2
    parent.SetActive(false);
    EXPECT_EQ(j, (Journal{"c.create", "c.on", "c.start", "c.frame", "c.off"}));
}

TEST(SceneLifecycle, DestructionIsDeferredAndTakesChildren) {
    Journal j;
    Scene scene;
    auto& root = scene.CreateObject("root");
    root.AddComponent<Probe>(j, "r");
    root.CreateChild("kid").AddComponent<Probe>(j, "k");
    auto& other = scene.CreateObject("other").AddComponent<Probe>(j, "o");
    scene.FinishBuild();
    // o runs last, so root and kid have had their frames by the time destruction is asked for.
    other.onFrame = [&] {
        if (SceneObject* r = scene.FindByName("root")) scene.Destroy(*r);
    };
    j.clear();
    scene.RunFrame(0.016f);
    // Both destroy entries follow the last frame entry, parent before child, and no off entry is
    // logged for either.
    EXPECT_EQ(j, (Journal{"r.start", "k.start", "o.start", "r.frame", "k.frame", "o.frame",
                          "r.destroy", "k.destroy"}));
    EXPECT_EQ(scene.FindByName("kid", true), nullptr);
    EXPECT_EQ(scene.FindComponents<Probe>().size(), 1u);
}

TEST(SceneLifecycle, FocusPauseAndShutdownReachActiveComponents) {
    Journal j;
    Scene scene;
    scene.CreateObject("a").AddComponent<Probe>(j, "a");
    auto& off = scene.CreateObject("b");
    off.AddComponent<Probe>(j, "b");
    scene.FinishBuild();
    // b logs its off entry here and the journal is then cleared, so what is compared below starts
    // with the focus change.
    off.SetActive(false);
    j.clear();
    scene.SetFocus(false);
    scene.SetPaused(true);
    scene.Shutdown();
    // b was created, so it is destroyed at exit even though inactive.
    EXPECT_EQ(j, (Journal{"a.blur", "a.pause", "a.destroy", "b.destroy"}));
}

TEST(SceneLookups, ByNameTagTypeAndPath) {
    Scene scene;
    auto& board = scene.CreateObject("Board");
    auto& cell = board.CreateChild("Cell");
    cell.SetTag("5");
    cell.AddComponent<Marker>();
    // A second child of the same name, told apart by its tag; FindChild returns the first of the
    // two.
    board.CreateChild("Cell").SetTag("6");
    scene.FinishBuild();
    EXPECT_EQ(scene.FindByTag("5"), &cell);
    EXPECT_EQ(scene.FindAllByTag("6").size(), 1u);
    EXPECT_EQ(board.FindChild("Cell"), &cell);
    EXPECT_EQ(cell.Path(), "Board/Cell");
    EXPECT_EQ(board.GetComponentInChildren<Marker>(), cell.GetComponent<Marker>());
    // The search upwards begins at the object itself: the marker is on cell, not on board.
    EXPECT_EQ(cell.GetComponentInParent<Marker>(), cell.GetComponent<Marker>());
    cell.SetAsLastSibling();
    // cell was first of two children, so moving it last takes its index from 0 to 1.
    EXPECT_EQ(cell.SiblingIndex(), 1);
}

TEST(Timers, OneShotRepeatingAndCancelledWithOwner) {
    Journal j;
    Scene scene;
    auto& obj = scene.CreateObject("t");
    auto& owner = obj.AddComponent<Marker>();
    scene.FinishBuild();
    int once = 0, every = 0;
    scene.Timers().After(&owner, 0.25, [&] { ++once; });
    // The first time is the delay and the second the interval; both are 0.1 s here.
    scene.Timers().Every(&owner, 0.1, 0.1, [&] { ++every; });
    for (int i = 0; i < 10; ++i) scene.RunFrame(0.05f);  // 0.5 s
    EXPECT_EQ(once, 1);
    EXPECT_EQ(every, 5);  // at 0.1, 0.2, 0.3, 0.4, 0.5
    scene.Destroy(obj);
    // Carries out the destruction at 0.55 s, before the tick due at 0.6. The ten frames after it
    // would have brought more ticks had the timer outlived its owner.
    scene.RunFrame(0.05f);
    for (int i = 0; i < 10; ++i) scene.RunFrame(0.05f);
    EXPECT_EQ(every, 5);
    EXPECT_EQ(scene.Timers().PendingCount(), 0u);
}

TEST(Timers, RoutineWaitsThenContinues) {
    Scene scene;
    auto& owner = scene.CreateObject("r").AddComponent<Marker>();
    scene.FinishBuild();
    std::vector<double> at;
    bool ready = false;
    scene.Timers().Start(&owner, Routine()
                                     .Wait(1.0)
                                     .Then([&] { at.push_back(scene.Time().TimeSinceStart()); })
                                     .WaitUntil([&] { return ready; })
                                     .Then([&] { at.push_back(scene.Time().TimeSinceStart()); }));
    // Runs to 1.5 s, well past the wait, so the single entry shows that the second step is held
    // back by the condition and not by time.
    for (int i = 0; i < 15; ++i) scene.RunFrame(0.1f);
    ASSERT_EQ(at.size(), 1u);
    EXPECT_GE(at[0], 1.0 - 1e-6);
    // The upper bound leaves room for rounding in the summed 0.1 s steps, which may push the wait
    // one frame past 1.0 s.
    EXPECT_LT(at[0], 1.2);
    ready = true;
    // The condition is looked at again in this frame, and the step after it runs in the same
    // frame.
    scene.RunFrame(0.1f);
    EXPECT_EQ(at.size(), 2u);
}

TEST(SceneEndOfFrame, CallsRunAfterFramesAndTimersBeforeLateHooksAndFollowTheirOwner) {
    std::vector<std::string> log;
    Scene scene;
    auto& obj = scene.CreateObject("p");
    auto& probe = obj.AddComponent<Probe>(log, "p");
    auto& other = scene.CreateObject("o").AddComponent<Marker>();
    scene.AddFrameHook(FramePhase::AfterComponents, [&] { log.push_back("late hook"); });
    scene.FinishBuild();
    // Gets the probe's start out of the way, so the journal below holds only what belongs to an
    // ordinary frame.
    scene.RunFrame(0.1f);
    log.clear();

    // Asked for between frames: the end of the next frame. One asked for by a call joins
    // the same pass.
    scene.CallAtEndOfFrame(probe, [&] {
        log.push_back("call");
        scene.CallAtEndOfFrame(other, [&] { log.push_back("nested call"); });
    });
    scene.Timers().After(&other, 0, [&] { log.push_back("timer"); });
    bool askFromFrame = true;
    probe.onFrame = [&] {
        // exchange clears the flag as it reads it, so the call is asked for in one frame only.
        if (std::exchange(askFromFrame, false))
            scene.CallAtEndOfFrame(probe, [&] { log.push_back("call from the frame"); });
    };
    scene.RunFrame(0.1f);
    // Calls run in the order they were asked for: the one queued before the frame, the one from
    // the probe's frame, then the nested one, which was added while the pass was running.
    EXPECT_EQ(log, (std::vector<std::string>{"p.frame", "timer", "call", "call from the frame",
                                             "nested call", "late hook"}));

    // A call whose owner is only marked for destruction still runs; one left over for an
    // owner destroyed since is dropped.
    log.clear();
    bool askLate = true;
    // This hook runs after the pass of end-of-frame calls, so its call is left for the next frame,
    // and by then the probe has been destroyed.
    scene.AddFrameHook(FramePhase::AfterComponents, [&] {
        if (std::exchange(askLate, false))
            scene.CallAtEndOfFrame(probe, [&] { log.push_back("dropped"); });
    });
    // Only marks the object: the probe still gets its frame below, and the reference to it stays
    // good until that frame ends.
    scene.Destroy(obj);
    scene.CallAtEndOfFrame(probe, [&] { log.push_back("marked owner"); });
    scene.RunFrame(0.1f);
    // The probe is gone from here on, so this call belongs to other. It shows that the pass still
    // runs while the call left for the probe is dropped.
    scene.CallAtEndOfFrame(other, [&] { log.push_back("after"); });
    scene.RunFrame(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"p.frame", "marked owner", "late hook", "p.destroy",
                                             "after", "late hook"}));
}

}  // namespace
}  // namespace Fenwold
