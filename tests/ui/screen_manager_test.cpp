/*
 * Tests navigation between screens, the transitions that move or fade them, the back button and
 * the safe-area margins. Show puts the screen being left on the back stack; Back, BackTo and Home
 * unwind that stack, and each switch starts a hide on one screen and a show on the other. The back
 * key goes to the popups first, then to the stack, and quits at home with no popup open. A fixture
 * frame is a quarter of a second, so a one-second transition takes four. Transition settings that
 * start-up should use have to be set before FinishBuild.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/ui/button.h"
#include "engine/ui/display.h"
#include "engine/ui/hit_test.h"
#include "ui/screen_back_button.h"
#include "ui_scene_fixture.h"

namespace Fenwold {
namespace {

using testing::UISceneFixture;
using Stack = std::vector<std::string>;

// Every switch, as "from>to".
struct SwitchLog {
    std::vector<std::string> switches;
    Subscription sub;
    // The subscription captures this, so a SwitchLog must stay at one address. Declaring switches
    // before sub means the list exists before an event can arrive and is destroyed after the
    // subscription.
    explicit SwitchLog(ScreenManager& m)
        : sub(m.OnSwitchingScreens.Subscribe(
              [this](const std::string& from, const std::string& to) {
                  switches.push_back(from + ">" + to);
              })) {}
};

TEST(ScreenManager, StartUpInitialisesEveryScreenAndShowsTheHomeScreen) {
    UISceneFixture f;
    // Before the build is finished no screen is current, and the id is empty.
    EXPECT_EQ(f.screens.CurrentScreenId(), "");
    std::vector<std::string> shown;
    // Subscribed before FinishBuild, since the home screen is shown during it.
    Subscription sub =
        f.screens.OnShowingScreen.Subscribe([&](const std::string& id) { shown.push_back(id); });
    f.scene.FinishBuild();
    EXPECT_EQ(f.screens.CurrentScreenId(), "main");
    EXPECT_TRUE(f.screens.BackStack().empty());
    EXPECT_EQ(shown, (Stack{"main"}));
    for (auto* s : f.all) {
        EXPECT_EQ(s->initialized, 1);
        // Hidden screens stay active; unlike closed popups they are only made invisible.
        EXPECT_TRUE(s->Object().ActiveSelf());
    }
    EXPECT_TRUE(UISceneFixture::IsVisible(f.GetScreen("main")));
    EXPECT_TRUE(UISceneFixture::IsInvisible(f.GetScreen("game")));
    EXPECT_TRUE(UISceneFixture::IsInvisible(f.GetScreen("stats")));
    // Taps reach the current screen only.
    EXPECT_EQ(HitTest(f.scene, {500, 500}).target, &f.GetScreen("main").Object());
}

TEST(ScreenManager, ShowingGrowsTheBackStackAndBackShrinksIt) {
    UISceneFixture f;
    f.scene.FinishBuild();
    SwitchLog log(f.screens);
    f.screens.Show("game");
    f.screens.Show("stats");
    f.screens.Show("stats");  // already current: nothing
    EXPECT_EQ(f.screens.BackStack(), (Stack{"main", "game"}));
    // Even a switch to the current screen pushes its id, so "stats" now lies on the stack beneath
    // itself and the first Back leads from stats to stats.
    f.screens.Show("stats", false, false);  // the full form always transitions
    EXPECT_EQ(f.screens.BackStack(), (Stack{"main", "game", "stats"}));
    f.screens.Back();
    f.screens.Back();
    EXPECT_EQ(f.screens.CurrentScreenId(), "game");
    EXPECT_EQ(f.screens.BackStack(), (Stack{"main"}));
    // The second Show("stats") leaves no entry, while the full form and the first Back each add a
    // "stats>stats".
    EXPECT_EQ(log.switches,
              (Stack{"main>game", "game>stats", "stats>stats", "stats>stats", "stats>game"}));
    EXPECT_TRUE(UISceneFixture::IsVisible(f.GetScreen("game")));
    EXPECT_TRUE(UISceneFixture::IsInvisible(f.GetScreen("stats")));
}

TEST(ScreenManager, BackToDropsTheIdsAboveItOrEndsAtHome) {
    UISceneFixture f;
    f.GetScreen("main").showTransition.animate = true;  // a swipe shows the direction
    f.GetScreen("main").showTransition.animationType = TransitionInfo::Type::Swipe;
    f.GetScreen("main").showTransition.animationDuration = 1;
    f.scene.FinishBuild();
    // Lets the start-up frame pass before navigation begins.
    f.Frames(1);
    f.screens.Show("game");
    f.screens.Show("stats");
    f.screens.BackTo("main");
    EXPECT_EQ(f.screens.CurrentScreenId(), "main");
    EXPECT_TRUE(f.screens.BackStack().empty());
    // -1080 is where a screen coming back starts; a forward show would start at +1080. BackTo must
    // therefore count as going back.
    EXPECT_FLOAT_EQ(f.GetScreen("main").RectT().anchoredPosition.x, -1080);  // enters from the left

    f.screens.Show("game");
    f.screens.Show("stats");
    f.screens.BackTo("game");
    EXPECT_EQ(f.screens.CurrentScreenId(), "game");
    // "game" was on the stack and is taken off as it becomes current, which leaves just the id
    // below it.
    EXPECT_EQ(f.screens.BackStack(), (Stack{"main"}));

    f.screens.Show("stats");
    SwitchLog log(f.screens);
    f.screens.BackTo("nowhere");
    EXPECT_EQ(f.screens.CurrentScreenId(), "main");
    EXPECT_TRUE(f.screens.BackStack().empty());
    f.screens.Home();  // already home: nothing
    // An unknown id drops the whole stack and goes straight home in one switch, without passing
    // through "game".
    EXPECT_EQ(log.switches, (Stack{"stats>main"}));
}

TEST(ScreenManager, UnknownScreensAndAnEmptyBackStackChangeNothing) {
    UISceneFixture f;
    f.scene.FinishBuild();
    LogCapture log;
    f.screens.Show("nowhere");
    // Two parts report the unknown id, each with its own prefix.
    EXPECT_TRUE(log.Contains("[ScreenTransitionController] No Screen exists with the id nowhere"));
    EXPECT_TRUE(
        log.Contains("[ScreenController] Could not find screen with the given screenId: nowhere"));
    EXPECT_EQ(f.screens.CurrentScreenId(), "main");
    EXPECT_TRUE(f.screens.BackStack().empty());
    f.screens.Back();
    EXPECT_TRUE(
        log.Contains("[ScreenController] There is no screen on the back stack to go back to."));
    EXPECT_EQ(f.screens.CurrentScreenId(), "main");
}

TEST(ScreenManager, TheBackKeyClosesTheTopPopupThenGoesBackThenQuits) {
    UISceneFixture f;
    f.scene.FinishBuild();
    f.screens.Show("game");
    f.popups.Show("a");
    f.PressBack();
    EXPECT_EQ(f.GetPopup("a").GetState(), Popup::State::Hidding);
    EXPECT_EQ(f.screens.CurrentScreenId(), "game");  // the popup took the key

    f.popups.Show("locked");
    f.PressBack();
    EXPECT_EQ(f.GetPopup("locked").GetState(), Popup::State::Showing);
    EXPECT_EQ(f.screens.CurrentScreenId(), "game");  // swallowed, no navigation
    // Closed directly, as the back key cannot do it; otherwise "locked" would keep swallowing the
    // presses below.
    f.GetPopup("locked").Hide(true);

    // No popup is open any more, so this press unwinds the stack from "game" to "main".
    f.PressBack();
    EXPECT_EQ(f.screens.CurrentScreenId(), "main");
    EXPECT_FALSE(f.scene.QuitRequested());
    f.popups.Show("b");
    f.PressBack();
    EXPECT_FALSE(f.scene.QuitRequested());  // closing the popup is all it does
    // The popup is off the list as soon as its exit starts, so the next press already finds home
    // with an empty stack and asks to quit.
    f.PressBack();
    EXPECT_TRUE(f.scene.QuitRequested());
}

// Horizontal start and end of one swipe, in canvas units. Going back mirrors going forward: a
// returning screen enters from -1080, while the screen it replaces leaves towards +1080.
struct SwipeCase {
    bool show, back;
    float from, to;
};

TEST(ScreenTransition, SwipesEnterAndLeaveByDirectionAndHideAtTheEnd) {
    const SwipeCase cases[] = {{true, true, -1080, 0},
                               {true, false, 1080, 0},
                               {false, true, 0, 1080},
                               {false, false, 0, -1080}};
    for (const SwipeCase& c : cases) {
        UISceneFixture f;
        auto& stats = f.GetScreen("stats");
        TransitionInfo& info = c.show ? stats.showTransition : stats.hideTransition;
        info.animate = true;
        info.animationType = TransitionInfo::Type::Swipe;
        info.animationDuration = 1;
        int raised = 0;
        info.onTransition.AddListener([&] { ++raised; });
        f.scene.FinishBuild();
        f.Frames(1);
        // Start-up runs transitions of its own; clearing the count leaves only the one started
        // below.
        raised = 0;
        if (c.show)
            stats.Show(c.back, false);
        else
            stats.Hide(c.back, false);
        EXPECT_EQ(raised, 1);
        // The starting position holds before any frame has run, so the screen cannot flash at its
        // resting place first.
        EXPECT_FLOAT_EQ(stats.RectT().anchoredPosition.x, c.from);  // from the first frame on
        EXPECT_TRUE(UISceneFixture::IsVisible(stats));
        f.Frames(2);
        // Two of four frames, linear: a show from -1080 to 0 stands at -540 here.
        EXPECT_FLOAT_EQ(stats.RectT().anchoredPosition.x, (c.from + c.to) / 2);
        f.Frames(2);
        EXPECT_FLOAT_EQ(stats.RectT().anchoredPosition.x, c.to);
        EXPECT_EQ(UISceneFixture::IsVisible(stats), c.show);
        // A hidden screen must be invisible too, not merely moved off the canvas.
        EXPECT_EQ(UISceneFixture::IsInvisible(stats), !c.show);
    }
}

TEST(ScreenTransition, ImmediateHidesAreInstantAndAShowTakingOverAHideStaysVisible) {
    UISceneFixture f;
    for (auto* s : f.all) {
        for (TransitionInfo* info : {&s->showTransition, &s->hideTransition}) {
            info->animate = true;
            info->animationDuration = 1;
            info->animationType =
                s->id == "stats" ? TransitionInfo::Type::Swipe : TransitionInfo::Type::Fade;
        }
    }
    f.scene.FinishBuild();
    f.Frames(2);
    // Start-up hid everything at once and then showed home in the same frame.
    EXPECT_TRUE(UISceneFixture::IsVisible(f.GetScreen("main")));
    EXPECT_TRUE(UISceneFixture::IsInvisible(f.GetScreen("stats")));

    auto& stats = f.GetScreen("stats");
    stats.Show(false, false);
    f.Frames(1);
    // The second argument asks for an immediate hide, which here interrupts a swipe that is still
    // bringing the screen in.
    stats.Hide(false, true);
    EXPECT_TRUE(UISceneFixture::IsInvisible(stats));  // at once, whatever the swipe does
    f.Frames(1);
    // The interrupted show must not make the screen visible again on a later frame.
    EXPECT_TRUE(UISceneFixture::IsInvisible(stats));

    f.screens.Show("game");
    f.Frames(2);
    EXPECT_FLOAT_EQ(f.GetScreen("main").CG().opacity, 0.5f);  // main fading out
    f.screens.Back();  // main comes back while its fade-out runs
    // Eight frames are two seconds, well past the point where the old fade-out would have ended.
    // Its completion step must not hide the screen that has been shown again meanwhile.
    f.Frames(8);
    EXPECT_TRUE(UISceneFixture::IsVisible(f.GetScreen("main")));
    EXPECT_TRUE(UISceneFixture::IsInvisible(f.GetScreen("game")));

    // The same with a show that does not animate at all.
    f.GetScreen("main").showTransition.animate = false;
    f.screens.Show("game");
    f.Frames(2);
    f.screens.Back();
    EXPECT_TRUE(UISceneFixture::IsVisible(f.GetScreen("main")));
    f.Frames(8);
    EXPECT_TRUE(UISceneFixture::IsVisible(f.GetScreen("main")));
}

TEST(ScreenBackButton, FadesInLeavingHomeOutReturningAndGoesBack) {
    UISceneFixture f;
    SceneObject& bar = CreateElement(f.canvas, "back", {0, 0}, {0, 0}, {100, 100}).Object();
    bar.AddComponent<Image>();
    Button& button = bar.AddComponent<Button>();
    auto& back = bar.AddComponent<ScreenBackButton>();
    f.scene.FinishBuild();
    EXPECT_FLOAT_EQ(back.CG().opacity, 0);
    f.screens.Show("game");
    // One frame is half of the button's fade, so the expected opacity is the easing curve at 0.5.
    f.Frames(1);
    EXPECT_NEAR(back.CG().opacity, UIAnimation::EaseOut(0.5f), 1e-5);  // half of 0.5 s
    f.Frames(1);
    EXPECT_FLOAT_EQ(back.CG().opacity, 1);
    f.screens.Show("stats");
    f.Frames(2);
    EXPECT_FLOAT_EQ(back.CG().opacity, 1);  // neither end is home

    EXPECT_TRUE(button.Press());
    // The press goes back one step on the stack, from "stats" to "game", not home.
    EXPECT_EQ(f.screens.CurrentScreenId(), "game");
    f.screens.Home();
    f.Frames(2);
    EXPECT_FLOAT_EQ(back.CG().opacity, 0);
    // Even at opacity 0 the group still catches taps.
    EXPECT_TRUE(back.CG().catchesTaps);  // only the opacity changes
}

TEST(SafeAreaView, KeepsTheTopAndBottomEdgesInsideTheSafeArea) {
    UISceneFixture f;
    // The canvas is 1080 by 1920 units, so each display pixel counts for two units.
    auto display = std::make_shared<Display>(Vec2{540, 960});  // canvas scale 0.5
    display->SetSafeArea({10, 50, 520, 850});                  // 50 px on top, 60 px below
    f.scene.SetService(display);
    f.GetScreen("game").RectT().SetOffsetMin({20, 0});
    f.scene.FinishBuild();
    const RectTransform& rt = f.GetScreen("game").RectT();
    // 50 px on top become 100 units, and the 60 px below become -120, as the lower offset is
    // measured upwards from the bottom edge.
    EXPECT_FLOAT_EQ(rt.OffsetMin().y, 100);
    EXPECT_FLOAT_EQ(rt.OffsetMax().y, -120);
    EXPECT_FLOAT_EQ(rt.OffsetMin().x, 20);  // horizontal offsets kept
    // The width is 1080 - 20 = 1060 and the height 1920 - 100 - 120 = 1700.
    EXPECT_EQ(rt.CanvasBounds(), (Rect{20, 100, 1060, 1700}));

    // The view follows the change without a frame in between.
    display->SetSize({1080, 1920});  // a new window: the whole screen is safe
    EXPECT_FLOAT_EQ(rt.OffsetMin().y, 0);
    EXPECT_FLOAT_EQ(rt.OffsetMax().y, 0);
}

}  // namespace
}  // namespace Fenwold
