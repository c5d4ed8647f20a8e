/*
 * Exercises the house advertising service together with the two views that display its
 * advertisements: a panel that covers the game and a strip for the top banner. The service answers
 * through the scene's timers, so a load or a dismissal reaches the placement only when a later
 * frame runs, and the tests step frames between an action and its check. A closed panel leads to a
 * dismissal, which earns a hint on the selected cell and loads the next advertisement. The strip
 * instead follows the state of the banner and hands its taps on to it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "ads/house_banner_strip.h"
#include "ads/house_interstitial_panel.h"
#include "ads/ya_banner.h"
#include "engine/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/drawable.h"
#include "engine/ui/group_opacity.h"
#include "engine/ui/rect_transform.h"
#include "texts/house_texts.h"
#include "ya_test_scene.h"

namespace Fenwold {
namespace {

using CellType = Sudoku::PuzzleData::CellType;
using testing::YaScene;

// A desktop build: the house service, its panel over the game and the interstitial
// placement, started, with the first advertisement loaded.
struct HouseScene : YaScene {
    std::shared_ptr<ManualWallClock> clock = std::make_shared<ManualWallClock>();
    // Members are initialized after the YaScene base, so the canvas exists by now, and before the
    // constructor body, so the panel is part of the scene when Start finishes the build.
    HouseInterstitialPanel& panel = BuildHouseInterstitialPanel(canvas);
    int opened = 0;
    int closed = 0;

    HouseScene() : YaScene(Service::House) {
        scene.SetWallClock(clock);
        panel.OnOpened.AddListener([this] { ++opened; });
        panel.OnClosed.AddListener([this] { ++closed; });
        Start();
        Frame();  // the house service answers the load in a later timer run
    }
    bool PanelVisible() const { return panel.CG().opacity == 1 && panel.CG().interactive; }
    bool CloseShown() const { return panel.closeButton->Object().ActiveInHierarchy(); }
    // Steps in quarter seconds so that timers and components run along the way, as they would in
    // play. A wait that is no multiple of 0.25 is rounded up: 1.1 seconds takes five frames, 1.25
    // seconds in all.
    void WaitSeconds(float seconds) {
        for (float t = 0; t < seconds; t += 0.25f) Frame(0.25f);
    }
};

TEST(HouseInterstitialPanel, AShownAdvertisementCoversTheGameUntilThePlayerClosesIt) {
    HouseScene s;
    ASSERT_NE(s.placement->interstitial, nullptr);
    EXPECT_FALSE(s.PanelVisible());
    s.placement->ShowInterstitial();
    EXPECT_TRUE(s.PanelVisible());
    EXPECT_EQ(s.opened, 1);
    // Later children are drawn over earlier ones, so the panel has to be the canvas's last child
    // to cover the board.
    EXPECT_EQ(&s.canvas.Child(s.canvas.ChildCount() - 1), &s.panel.Object()) << "drawn on top";
    EXPECT_FALSE(s.panel.messageText->text.empty());
    EXPECT_FALSE(s.CloseShown());

    // Stops one second short of the delay. The 1.5 seconds further down then end half a second
    // past it, so the button is checked on both sides of its appearance.
    s.WaitSeconds(s.panel.closeDelay - 1);
    s.panel.Close();  // too early: the close button is not there yet
    EXPECT_TRUE(s.PanelVisible());
    s.WaitSeconds(1.5f);
    ASSERT_TRUE(s.CloseShown());
    EXPECT_TRUE(s.panel.closeButton->IsSelected()) << "ready for the remote's OK";
    // The panel is still open, so nothing has been earned yet.
    EXPECT_EQ(s.SelectedCellType(), CellType::Blank);

    s.panel.closeButton->Press();
    EXPECT_FALSE(s.PanelVisible());
    EXPECT_EQ(s.closed, 1);
    s.Frame();  // "dismissed" arrives in the next timer run and earns the hint
    EXPECT_EQ(s.SelectedCellType(), CellType::Hint);
    s.Frame();
    EXPECT_NE(s.placement->interstitial, nullptr) << "the next one is loaded";
}

// Counts the frames in which any key reached the components.
class KeyProbe final : public Component {
public:
    int framesWithKeys = 0;

protected:
    void OnFrame() override {
        if (GetScene().GetInput().AnyKeyDown()) ++framesWithKeys;
    }
};

TEST(HouseInterstitialPanel, OkOrBackClosesItOnlyOnceTheCloseButtonIsThere) {
    // Each key gets a fresh scene, because a successful close spends the only hint and fills the
    // selected cell.
    for (KeyCode key : {KeyCode::Return, KeyCode::Keypad5, BackKey}) {
        HouseScene s;
        s.placement->ShowInterstitial();
        // This early press must be swallowed and not remembered: the panel has to stay open until
        // the same key is pressed again after the delay.
        s.scene.GetInput().PressKey(key);
        s.Frame();
        EXPECT_TRUE(s.PanelVisible()) << KeyName(key);
        s.WaitSeconds(s.panel.closeDelay + 0.5f);
        s.scene.GetInput().PressKey(key);
        s.Frame();
        EXPECT_FALSE(s.PanelVisible()) << KeyName(key);
        s.Frame();
        EXPECT_EQ(s.SelectedCellType(), CellType::Hint) << KeyName(key);
    }
}

TEST(HouseInterstitialPanel, WhileItShowsNoComponentSeesAKey) {
    HouseScene s;
    KeyProbe& probe = s.scene.CreateObject("probe").AddComponent<KeyProbe>();
    s.Frame();
    s.scene.GetInput().PressKey(KeyCode::Keypad6);
    s.Frame();
    // Proves that the probe does see keys without the panel. Otherwise an unchanged count later on
    // would mean nothing.
    ASSERT_EQ(probe.framesWithKeys, 1);
    s.placement->ShowInterstitial();
    for (KeyCode key : {KeyCode::Keypad6, KeyCode::Alpha5, BackKey, KeyCode::Return}) {
        s.scene.GetInput().PressKey(key);
        s.Frame();
    }
    EXPECT_EQ(probe.framesWithKeys, 1);
    s.WaitSeconds(s.panel.closeDelay + 0.5f);
    s.panel.Close();
    s.scene.GetInput().PressKey(KeyCode::Keypad6);
    s.Frame();
    EXPECT_EQ(probe.framesWithKeys, 2) << "the keys are the game's again";
}

TEST(HouseInterstitialPanel, ItsTipsUntilTheSceneGivesOthersAreTheEnglishOnes) {
    const Sudoku::HouseTexts english = Sudoku::HouseTextsFor(Sudoku::TextSet::English);
    EXPECT_EQ(HouseInterstitialPanel::DefaultTips(), english.tips);
    EXPECT_EQ(HouseInterstitialPanel::DefaultTipDevices(), english.tipDevices);
}

TEST(HouseInterstitialPanel, TheMessageIsTheTipOfTheDayAndTheNextShowTheNextTip) {
    HouseScene s;
    s.panel.tips = {"one", "two", "three"};
    s.clock->Set(UtcTime{std::chrono::days(20000)});  // 20000 % 3 == 2
    s.placement->ShowInterstitial();
    EXPECT_EQ(s.panel.messageText->text, "three");
    s.WaitSeconds(s.panel.closeDelay + 0.5f);
    s.panel.Close();
    // Two frames: one brings the dismissal, which requests the next advertisement, and the other
    // brings the answer to that request.
    s.WaitSeconds(0.5f);
    ASSERT_NE(s.placement->interstitial, nullptr);
    // The clock has not moved, so the change of tip comes from the show itself. It also wraps:
    // after index 2 comes (2 + 1) % 3 = 0, "one".
    s.placement->ShowInterstitial();
    EXPECT_EQ(s.panel.messageText->text, "one");
}

TEST(HouseInterstitialPanel, ASecondAdvertisementWhileOneIsShowingIsRefused) {
    HouseScene s;
    s.placement->ShowInterstitial();
    // The placement holds one advertisement at a time, so the second is fetched from the service
    // through a loader of its own.
    auto loader = s.house->CreateInterstitialAdLoader();
    std::shared_ptr<Interstitial> other;
    loader->OnAdLoaded.AddListener(
        [&](std::shared_ptr<Interstitial> ad) { other = std::move(ad); });
    loader->LoadAd({"house"});
    s.Frame();
    ASSERT_NE(other, nullptr);
    int failed = 0;
    other->OnAdFailedToShow.AddListener([&](const AdFailure&) { ++failed; });
    other->Show();
    // Gives the refusal time to arrive. The open count staying at 1 shows that the panel was not
    // opened afresh for the second advertisement.
    s.Frame();
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(s.opened, 1);
}

TEST(HouseInterstitialPanel, APanelGoingAwayWithAnAdvertisementOnItReportsItDismissed) {
    HouseScene s;
    s.placement->ShowInterstitial();
    // The placement waits for a dismissal before it rewards and reloads, so a vanished panel has
    // to report one. The panel reference dangles once the next frame ends and must not be used
    // after that.
    s.scene.Destroy(s.panel.Object());
    s.Frame();  // destroyed at the end of this frame
    s.Frame();  // dismissed delivered
    EXPECT_EQ(s.SelectedCellType(), CellType::Hint);
}

TEST(HouseBannerStrip, ShowsWhileTheTopBannerIsVisibleAsTallAsItAndPassesTapsOn) {
    YaScene s(YaScene::Service::House);
    // Set before Start, since the banner is requested and sized during the first frame.
    s.house->pixelsPerUnit = 2;
    YaBanner& banner = s.scene.CreateObject("YaBanner").AddComponent<YaBanner>();
    HouseBannerStrip& strip = BuildHouseBannerStrip(s.canvas);
    s.Start();
    EXPECT_FALSE(strip.IsShown());  // the load is answered in a later timer run
    s.Frame();
    s.Frame();
    ASSERT_TRUE(strip.IsShown());
    EXPECT_EQ(strip.CG().opacity, 1);
    const float scale = s.canvas.GetComponent<Canvas>()->ScaleFactor();
    const auto height = static_cast<float>(s.house->Banners().at(0)->Size().height);
    // Banner units become pixels, then canvas units. A banner 50 units high at 2 pixels per unit
    // is 100 pixels, which on a canvas scaled by 0.5 makes a strip 200 high.
    EXPECT_FLOAT_EQ(strip.RectT().sizeDelta.y, height * 2 / scale);
    EXPECT_EQ(strip.caption->text, strip.text);

    int clicks = 0;
    // The listener sits on the banner, not on the strip, so the count shows that the press was
    // passed through.
    banner.banner->OnAdClicked.AddListener([&] { ++clicks; });
    strip.button->Press();
    EXPECT_EQ(clicks, 1);

    // The banner is destroyed without telling the strip, which has to notice by itself by the next
    // frame.
    banner.banner->Destroy();
    s.Frame();
    EXPECT_FALSE(strip.IsShown());
    EXPECT_EQ(strip.CG().opacity, 0);
}

}  // namespace
}  // namespace Fenwold
