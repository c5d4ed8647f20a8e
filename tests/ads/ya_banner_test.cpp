/*
 * Runs the banner placement in a bare scene against a recording service, which notes calls as
 * lines of text and lets a test fire a banner's events by hand. BannerScene registers the
 * services, builds the scene and runs one frame, so a banner has already been requested when a
 * test body begins. Tests compare the lines taken since the last look, then fire load, failure or
 * click events and check what the placement does in answer.
 */
#include "ads/ya_banner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/recording_ad_services.h"
#include "ads/ya_settings.h"
#include "engine/scene.h"
#include "engine/ui/display.h"
#include "ya_test_scene.h"

namespace Fenwold {
namespace {

using Calls = std::vector<std::string>;

struct BannerScene {
    Scene scene;
    std::shared_ptr<RecordingAdvertisingService> ads =
        std::make_shared<RecordingAdvertisingService>();
    std::shared_ptr<Display> display = std::make_shared<Display>(Vec2{1200, 1920});
    YaBanner& placement = scene.CreateObject("YaBanner").AddComponent<YaBanner>();

    BannerScene() {
        scene.SetService<AdvertisingService>(ads);
        scene.SetService(display);
        scene.SetService(std::make_shared<YaSettings>(testing::TestSettings()));
        ads->pixelsPerUnit = 2;
        // The fractional width makes the rounding visible: 1001.7 pixels are cut to 1001, and at 2
        // pixels per unit that gives a banner 500 units wide. The full 1200-pixel screen would
        // have given 600.
        display->SetSafeArea({40, 60, 1001.7f, 1800});  // a notch on the left
        scene.FinishBuild();
        scene.RunFrame(0.1f);
    }
    // Empties the vector in place and leaves the pointer alone, so the service and its banners go
    // on recording into the same list.
    Calls TakeCalls() { return std::exchange(*ads->calls, {}); }
};

TEST(YaBanner, TheStartCreatesOneTopBannerAsWideAsTheSafeAreaAndShowsItOnceLoaded) {
    BannerScene s;
    EXPECT_EQ(s.TakeCalls(),
              (Calls{"SetAgeRestrictedUser(true)", "ScreenPixelsToUnits(1001)",
                     "InlineBannerSize(500, 50)",
                     "CreateBannerView(R-M-000001-1, 500x50, TopCenter)", "banner.LoadAd"}));
    ASSERT_EQ(s.ads->banners.size(), 1u);
    EXPECT_EQ(s.placement.banner, s.ads->banners[0]);
    s.ads->banners[0]->OnAdLoaded.Invoke();
    EXPECT_EQ(s.TakeCalls(), (Calls{"banner.Show"}));
    // Ten frames of 30 seconds stand for five minutes of play, time enough for a refresh timer to
    // show itself if there were one.
    for (int i = 0; i < 10; ++i) s.scene.RunFrame(30);
    EXPECT_EQ(s.ads->banners.size(), 1u) << "never reloaded";
    EXPECT_TRUE(s.TakeCalls().empty()) << "never hidden or destroyed";
}

TEST(YaBanner, AFailedLoadAndTheOtherEventsShowNothingAndRetryNothing) {
    BannerScene s;
    s.TakeCalls();
    RecordingBannerView& banner = *s.ads->banners[0];
    banner.OnAdFailedToLoad.Invoke({2, "no fill"});
    banner.OnAdClicked.Invoke();
    banner.OnImpression.Invoke({"seen"});
    banner.OnLeftApplication.Invoke();
    banner.OnReturnedToApplication.Invoke();
    for (int i = 0; i < 10; ++i) s.scene.RunFrame(30);
    EXPECT_TRUE(s.TakeCalls().empty());
}

TEST(YaBanner, ARepeatedRequestDestroysTheFirstBannerWhoseLoadThenShowsNothing) {
    BannerScene s;
    s.TakeCalls();
    s.placement.RequestBanner();
    const Calls calls = s.TakeCalls();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0], "SetAgeRestrictedUser(true)");
    EXPECT_EQ(calls[1], "banner.Destroy");
    ASSERT_EQ(s.ads->banners.size(), 2u);
    // The recorder still holds the destroyed banner, so its load can be answered late. Only the
    // banner that replaced it may be shown.
    s.ads->banners[0]->OnAdLoaded.Invoke();
    EXPECT_TRUE(s.TakeCalls().empty());
    s.ads->banners[1]->OnAdLoaded.Invoke();
    EXPECT_EQ(s.TakeCalls(), (Calls{"banner.Show"}));
}

TEST(YaBanner, WithoutADisplayTheDefaultScreenIsUsedAndWithoutAServiceNothingHappens) {
    Scene scene;
    auto ads = std::make_shared<RecordingAdvertisingService>();
    scene.SetService<AdvertisingService>(ads);
    YaBanner& placement = scene.CreateObject("YaBanner").AddComponent<YaBanner>();
    scene.FinishBuild();
    scene.RunFrame(0.1f);
    ASSERT_GE(ads->calls->size(), 2u);
    // Index 0 is the age restriction call, so the width conversion is at index 1 and the creation
    // at index 3, after the size request. The pixel ratio keeps its default here, and the expected
    // width in units equals the one in pixels.
    EXPECT_EQ((*ads->calls)[1], "ScreenPixelsToUnits(" +
                                    std::to_string(static_cast<int>(Display().SafeArea().width)) +
                                    ")");
    EXPECT_EQ((*ads->calls)[3], "CreateBannerView(, " +
                                    std::to_string(static_cast<int>(Display().SafeArea().width)) +
                                    "x50, TopCenter)")
        << "no settings: an empty unit id";

    // The test still holds the recorder after the scene loses it, so a stray call would show up in
    // the cleared list.
    scene.SetService<AdvertisingService>(nullptr);
    ads->calls->clear();
    placement.RequestBanner();
    EXPECT_TRUE(ads->calls->empty());
}

}  // namespace
}  // namespace Fenwold
