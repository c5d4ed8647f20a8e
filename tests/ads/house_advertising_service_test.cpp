/*
 * Drives the house advertising service one frame at a time: a test asks for a load, show or
 * dismissal, then runs a frame so that the scene's timers can deliver the events. An
 * interstitial's reports are collected as short texts in one list, which lets a single comparison
 * check both their order and their number. The test's panel decides whether a show is accepted and
 * keeps hold of what it was given, so a test can dismiss it later.
 */
#include "ads/house_advertising_service.h"

#include <gtest/gtest.h>

#include "engine/scene.h"

namespace Fenwold {
namespace {

// The panel of the game, as far as the service sees it.
class Panel : public HouseInterstitialPresenter {
public:
    bool accepts = true;
    // Set on acceptance and not cleared by a dismissal, which is what lets a test dismiss the same
    // interstitial twice.
    HouseInterstitial* showing = nullptr;
    bool Present(HouseInterstitial& ad) override {
        if (accepts) showing = &ad;
        return accepts;
    }
};

class HouseAds : public ::testing::Test {
protected:
    // Must stay declared before the service: members are destroyed in reverse order, and the
    // service works on this scene's timers.
    Scene scene;
    HouseAdvertisingService service{scene.Timers()};
    Panel panel;
    std::vector<std::string> events;

    void Frame() { scene.RunFrame(0.1f); }

    // Loads one interstitial and records everything it reports.
    std::shared_ptr<Interstitial> LoadInterstitial() {
        // The loader has to live until the frame has run, because a dropped loader delivers
        // nothing. The interstitial outlives it through the returned pointer, which is null if the
        // load did not succeed.
        auto loader = service.CreateInterstitialAdLoader();
        std::shared_ptr<Interstitial> loaded;
        loader->OnAdLoaded.AddListener(
            [&](std::shared_ptr<Interstitial> ad) { loaded = std::move(ad); });
        loader->LoadAd({"house-interstitial"});
        Frame();
        if (loaded) Record(*loaded);
        return loaded;
    }
    // Each call attaches another full set of listeners, so a second call for the same interstitial
    // doubles its entries.
    void Record(Interstitial& ad) {
        ad.OnAdShown.AddListener([this] { events.push_back("shown"); });
        ad.OnAdImpression.AddListener([this](ImpressionData) { events.push_back("impression"); });
        ad.OnAdDismissed.AddListener([this] { events.push_back("dismissed"); });
        ad.OnAdFailedToShow.AddListener(
            [this](AdFailure f) { events.push_back("failed " + std::to_string(f.code)); });
    }
};

TEST_F(HouseAds, ABannerLoadIsAnsweredInTheNextTimerRunAndShowMakesItVisible) {
    auto banner = service.CreateBannerView("house-banner", {320, 50}, AdPosition::TopCenter);
    banner->OnAdLoaded.AddListener([&] { events.push_back("loaded"); });
    banner->OnImpression.AddListener([&](ImpressionData) { events.push_back("impression"); });
    banner->LoadAd({});
    EXPECT_TRUE(events.empty());  // never inside the call
    Frame();
    EXPECT_EQ(events, std::vector<std::string>{"loaded"});

    // The second Show finds the banner visible already and must not count as another impression.
    banner->Show();
    banner->Show();
    Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "impression"}));
    ASSERT_EQ(service.Banners().size(), 1u);
    EXPECT_TRUE(service.Banners()[0]->IsVisible());
    EXPECT_EQ(service.Banners()[0]->Size(), (AdSize{320, 50}));

    // The test still holds the banner, yet Destroy takes it off the service's list at once,
    // without waiting for a frame.
    banner->Destroy();
    EXPECT_TRUE(service.Banners().empty());
}

TEST_F(HouseAds, NothingIsDeliveredToWhatWasDestroyedOrDroppedMeanwhile) {
    auto banner = service.CreateBannerView("b", {320, 50}, AdPosition::TopCenter);
    int loaded = 0;
    banner->OnAdLoaded.AddListener([&] { ++loaded; });
    banner->LoadAd({});
    // Destroyed between the request and the frame that would answer it, so the answer already
    // under way must reach nobody. The loader below is dropped at the same point.
    banner->Destroy();
    auto loader = service.CreateInterstitialAdLoader();
    loader->LoadAd({"i"});
    loader.reset();
    Frame();  // and no crash from the dropped loader
    EXPECT_EQ(loaded, 0);
}

TEST_F(HouseAds, WithoutFillEveryLoadFails) {
    service.SetFillRequests(false);
    auto banner = service.CreateBannerView("b", {320, 50}, AdPosition::TopCenter);
    auto loader = service.CreateInterstitialAdLoader();
    std::vector<int> codes;
    banner->OnAdFailedToLoad.AddListener([&](AdFailure f) { codes.push_back(f.code); });
    loader->OnAdFailedToLoad.AddListener([&](AdFailure f) { codes.push_back(f.code); });
    // A 0 in the list would mean a successful load, so the expected pair of 1s also proves that
    // this listener stayed silent.
    loader->OnAdLoaded.AddListener([&](std::shared_ptr<Interstitial>) { codes.push_back(0); });
    banner->LoadAd({});
    loader->LoadAd({"i"});
    Frame();
    EXPECT_EQ(codes, (std::vector<int>{1, 1}));
    banner->Show();  // not loaded: stays hidden
    EXPECT_FALSE(service.Banners()[0]->IsVisible());
}

TEST_F(HouseAds, AShownInterstitialEndsWithExactlyOneDismissal) {
    service.SetInterstitialPresenter(&panel);
    auto ad = LoadInterstitial();
    ASSERT_TRUE(ad);
    ad->Show();
    // No frame has run since Show, so the interstitial must have been handed to the panel inside
    // the call.
    ASSERT_NE(panel.showing, nullptr);
    EXPECT_TRUE(panel.showing->IsShowing());
    EXPECT_EQ(panel.showing->AdUnitId(), "house-interstitial");
    Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"shown", "impression"}));

    panel.showing->Dismiss();
    panel.showing->Dismiss();  // the panel closing twice is one dismissal
    Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"shown", "impression", "dismissed"}));

    ad->Show();  // used up
    Frame();
    EXPECT_EQ(events.back(), "failed 2");
}

TEST_F(HouseAds, AShowThatCannotHappenFailsAndLeavesTheInterstitialReady) {
    // With no panel the answer is code 3, whatever accepts says; a panel that declines gives code
    // 4.
    const struct {
        bool hasPanel;
        bool accepts;
        std::string failure;
    } cases[] = {{false, true, "failed 3"}, {true, false, "failed 4"}};
    for (const auto& c : cases) {
        // Both rows share the fixture's list, so the first row's entries must go before the second
        // is compared.
        events.clear();
        panel.accepts = c.accepts;
        service.SetInterstitialPresenter(c.hasPanel ? &panel : nullptr);
        auto ad = LoadInterstitial();
        ad->Show();
        Frame();
        EXPECT_EQ(events, std::vector<std::string>{c.failure});
        panel.accepts = true;  // later the panel is there: the same interstitial shows
        service.SetInterstitialPresenter(&panel);
        ad->Show();
        Frame();
        EXPECT_EQ(events.back(), "impression");
    }
}

TEST_F(HouseAds, APanelThatWentAwayCannotBeShownOn) {
    auto gone = std::make_unique<Panel>();
    service.SetInterstitialPresenter(gone.get());
    auto ad = LoadInterstitial();
    // The panel is destroyed while still set on the service. The show must then end like one
    // without a panel, with code 3, and not reach the old pointer.
    gone.reset();
    ad->Show();
    Frame();
    EXPECT_EQ(events, std::vector<std::string>{"failed 3"});
}

TEST_F(HouseAds, AHandlerAttachedTwiceRunsTwice) {
    service.SetInterstitialPresenter(&panel);
    auto ad = LoadInterstitial();
    // LoadInterstitial has attached one set already, so this makes two. Both listeners of an event
    // run before the next event is raised.
    Record(*ad);
    ad->Show();
    Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"shown", "shown", "impression", "impression"}));
}

TEST_F(HouseAds, SizesFollowTheScreensDensityAndTheHeightCap) {
    service.pixelsPerUnit = 2.5f;
    // 1080 / 2.5 is exactly 432, while 1 / 2.5 is 0.4 and is cut to 0.
    EXPECT_EQ(service.ScreenPixelsToUnits(1080), 432);
    EXPECT_EQ(service.ScreenPixelsToUnits(1), 0);
    // The cap limits the height: a width of 160 gets 32 under a cap of 50, but 20 under a cap of
    // 20. The rows from 320 upwards fill their cap, and a width of 0 gives no height either.
    const struct {
        int width, maxHeight;
        AdSize size;
    } cases[] = {{320, 50, {320, 50}}, {432, 50, {432, 50}}, {160, 50, {160, 32}},
                 {160, 20, {160, 20}}, {0, 50, {0, 0}},      {640, 100, {640, 100}}};
    for (const auto& c : cases)
        EXPECT_EQ(service.InlineBannerSize(c.width, c.maxHeight), c.size)
            << c.width << "x" << c.maxHeight;
    service.SetAgeRestrictedUser(true);
    EXPECT_TRUE(service.AgeRestrictedUser());
}

}  // namespace
}  // namespace Fenwold
