/*
 * Follows popups from start-up through entrance, exit and reopening, and checks which of them the
 * back key closes. Popups are opened by id through the manager, which lists the open ones; hiding
 * one takes it off that list and tells the opener before the exit animation has run. Time moves
 * only by fixture frames, four of which complete an entrance or exit here, so two frames land on
 * the halfway values.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/log.h"
#include "ui/ui_animation.h"
#include "ui_scene_fixture.h"

namespace Fenwold {
namespace {

using testing::RecordingPopup;
using testing::UISceneFixture;
using State = Popup::State;

// What the opener's callback was told, as "cancelled:[out data]".
struct Closes {
    std::vector<std::string> seen;
    // The callback captures this, so the Closes object has to outlive any popup that may still
    // call it.
    PopupClosed Callback() {
        return [this](bool cancelled, const PopupData& out) {
            std::string text = cancelled ? "cancelled:" : "chosen:";
            // Data items are joined without a separator and must be std::string, or any_cast
            // throws.
            for (const std::any& v : out) text += std::any_cast<std::string>(v);
            seen.push_back(text);
        };
    }
};

TEST(PopupManager, StartUpLeavesEveryPopupHiddenAndInactive) {
    UISceneFixture f;
    f.scene.FinishBuild();
    for (const char* id : {"a", "b", "locked"}) {
        RecordingPopup& p = f.GetPopup(id);
        EXPECT_EQ(p.GetState(), State::Hidden);
        EXPECT_FALSE(p.Object().ActiveSelf());
        EXPECT_FLOAT_EQ(p.CG().opacity, 0);
    }
    EXPECT_TRUE(f.popups.ActivePopups().empty());
}

TEST(PopupManager, AFadeEntranceShowsThePopupWithItsDataThenItIsShown) {
    UISceneFixture f;
    f.scene.FinishBuild();
    RecordingPopup& a = f.GetPopup("a");
    // The two values differ in type; the popup receives them in this order as shownWith[0] and
    // shownWith[1].
    f.popups.Show("a", PopupData{std::string("easy"), 12.5f});
    EXPECT_EQ(a.GetState(), State::Showing);
    EXPECT_TRUE(a.Object().ActiveSelf());
    ASSERT_EQ(a.shownWith.size(), 2u);
    EXPECT_EQ(std::any_cast<std::string>(a.shownWith[0]), "easy");
    EXPECT_EQ(f.popups.ActivePopups(), (std::vector<Popup*>{&a}));
    f.Frames(2);
    // Halfway through, the opacity is exactly half, so this entrance fades linearly.
    EXPECT_FLOAT_EQ(a.CG().opacity, 0.5f);
    f.Frames(2);
    EXPECT_EQ(a.GetState(), State::Shown);
    EXPECT_FLOAT_EQ(a.CG().opacity, 1);

    f.popups.Show("a");  // already open: refused, not listed twice
    EXPECT_EQ(f.popups.ActivePopups().size(), 1u);
    LogCapture log;
    f.popups.Show("nowhere");
    EXPECT_TRUE(log.Contains("[PopupController] Popup with id nowhere does not exist"));
}

TEST(Popup, TheOpenerLearnsOfTheCloseWhenTheExitStartsAndOnlyOnce) {
    UISceneFixture f;
    f.scene.FinishBuild();
    RecordingPopup& a = f.GetPopup("a");
    Closes closes;
    f.popups.Show("a", {}, closes.Callback());
    f.Frames(4);
    // The string becomes the out data of a close that is not a cancel, hence "chosen:x".
    a.HideWithAction("x");
    EXPECT_EQ(closes.seen, (std::vector<std::string>{"chosen:x"}));
    EXPECT_EQ(a.GetState(), State::Hidding);
    EXPECT_TRUE(f.popups.ActivePopups().empty());
    a.Hide(true);  // already closing: ignored
    EXPECT_EQ(closes.seen.size(), 1u);
    EXPECT_EQ(a.hidings, 1);

    EXPECT_FALSE(a.Show());  // showing during the exit is refused
    f.Frames(2);
    // The exit is eased, so its midpoint is taken from the curve and not from a plain 0.5.
    EXPECT_NEAR(a.CG().opacity, 1 - UIAnimation::EaseOut(0.5f), 1e-5);
    f.Frames(2);
    EXPECT_EQ(a.GetState(), State::Hidden);
    EXPECT_FALSE(a.Object().ActiveSelf());

    // Open again after the exit; each Show replaces the callback (here with none).
    f.popups.Show("a");
    // Hiding during the entrance works too, and the callback of the first Show must not be called
    // again.
    a.Hide(true);
    EXPECT_EQ(closes.seen, (std::vector<std::string>{"chosen:x"}));
    f.Frames(4);
    f.popups.Show("a", {}, closes.Callback());
    a.Hide(true);
    EXPECT_EQ(closes.seen, (std::vector<std::string>{"chosen:x", "cancelled:"}));
}

TEST(Popup, AZoomScalesItsContainerAndAnEarlyHideStopsItAndFadesFromFull) {
    UISceneFixture f;
    RecordingPopup& b = f.GetPopup("b");
    RectTransform& panel = *b.Object().FindChild("panel")->GetComponent<RectTransform>();
    b.animType = Popup::AnimType::Zoom;
    b.animContainer = &panel;
    // The middle key exceeds 1, so a container that clamped its scale, or skipped the curve, would
    // miss the 1.2 expected after two frames.
    b.animCurve = Curve{{0, 0}, {0.5f, 1.2f}, {1, 1}};  // overshoots on the way
    f.scene.FinishBuild();
    f.popups.Show("b");
    EXPECT_FLOAT_EQ(panel.localScale.x, 0);
    f.Frames(2);
    EXPECT_FLOAT_EQ(panel.localScale.x, 1.2f);
    EXPECT_FLOAT_EQ(panel.localScale.y, 1.2f);
    // While the container follows animCurve, the opacity runs on its own easing.
    EXPECT_NEAR(b.CG().opacity, UIAnimation::EaseOut(0.5f), 1e-5);
    f.Frames(2);
    EXPECT_EQ(b.GetState(), State::Shown);
    EXPECT_FLOAT_EQ(panel.localScale.y, 1);

    b.Hide(true);
    f.Frames(4);
    EXPECT_EQ(b.GetState(), State::Hidden);
    f.popups.Show("b");
    f.Frames(1);  // a quarter of the way
    EXPECT_EQ(b.GetState(), State::Showing);
    // Remembered to show that the zoom freezes at this value, neither running on to 1 nor snapping
    // back.
    const float scaleWhenHidden = panel.localScale.x;
    b.Hide(true);
    EXPECT_FLOAT_EQ(b.CG().opacity, 1);  // the exit fades from full opacity
    f.Frames(2);
    EXPECT_FLOAT_EQ(panel.localScale.x, scaleWhenHidden);  // the zoom stopped
    EXPECT_EQ(b.GetState(), State::Hidding);
    f.Frames(2);
    EXPECT_EQ(b.GetState(), State::Hidden);
}

TEST(PopupManager, TheBackKeyClosesOnlyTheNewestPopupThatAllowsIt) {
    UISceneFixture f;
    f.scene.FinishBuild();
    // False means that no popup was open and the key is free for others.
    EXPECT_FALSE(f.popups.CloseActivePopup());
    f.popups.Show("a");
    f.popups.Show("b");
    EXPECT_TRUE(f.popups.CloseActivePopup());
    EXPECT_EQ(f.GetPopup("b").GetState(), State::Hidding);
    EXPECT_EQ(f.GetPopup("a").GetState(), State::Showing);
    // The closing popup left the list at once, so the next back key would reach "a" although the
    // exit of "b" is still running.
    EXPECT_EQ(f.popups.ActivePopups(), (std::vector<Popup*>{&f.GetPopup("a")}));

    f.popups.Show("locked");
    EXPECT_TRUE(f.popups.CloseActivePopup());  // takes the key, stays open
    EXPECT_EQ(f.GetPopup("locked").GetState(), State::Showing);
    EXPECT_EQ(f.popups.ActivePopups().size(), 2u);
}

}  // namespace
}  // namespace Fenwold
