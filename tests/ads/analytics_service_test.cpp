/*
 * Checks the local analytics service through the log it writes, and the recording services through
 * the calls they collect. The log tests open a LogCapture before creating the service, so the
 * message counts they compare belong to that service alone. Both halves share one key in UUID
 * form, whose last four characters are all that a masked message may show.
 */
#include <gtest/gtest.h>

#include "ads/local_analytics_service.h"
#include "ads/recording_ad_services.h"
#include "engine/log.h"

namespace Fenwold {
namespace {

const std::string Key = "0f8e2d4c-1b3a-4e5f-9a7b-6c5d4e3f2a1b";

TEST(LocalAnalytics, ActivationIsLoggedWithTheKeyMaskedAndHappensOnce) {
    LogCapture log;
    LocalAnalyticsService analytics;
    analytics.Activate(AnalyticsConfig(Key).WithHandleFirstActivationAsUpdate(false));
    EXPECT_TRUE(analytics.IsActivated());
    EXPECT_TRUE(log.Contains(
        "[Analytics] Activated with the API key ****2a1b, first activation counts as an "
        "update: false"));
    // The first eight characters are the key's opening group, so finding them in a message would
    // mean the mask had let part of the key through.
    EXPECT_FALSE(log.ContainsPart(Key.substr(0, 8)));

    analytics.Activate(AnalyticsConfig(Key));
    EXPECT_TRUE(log.Contains("[Analytics] Already activated in this run"));
    EXPECT_EQ(log.Messages().size(), 2u);
}

TEST(LocalAnalytics, AKeyThatIsNoUuidLeavesAnalyticsOff) {
    // Each long key breaks a different rule: 37 characters with shifted hyphens, a final g that is
    // no hex digit, and the right 36 characters with the first hyphen missing.
    const std::vector<std::string> keys = {"short", Key.substr(1) + "x-",
                                           "0f8e2d4c-1b3a-4e5f-9a7b-6c5d4e3f2a1g",
                                           "0f8e2d4c1b3a-4e5f-9a7b-6c5d4e3f2a1b0"};
    for (const std::string& key : keys) {
        LogCapture log;
        LocalAnalyticsService analytics;
        analytics.Activate(AnalyticsConfig(key));
        EXPECT_FALSE(analytics.IsActivated()) << key;
        ASSERT_EQ(log.Messages().size(), 1u);
        EXPECT_EQ(log.Messages()[0].level, LogLevel::Error);
        if (key.size() > 8) {
            EXPECT_FALSE(log.ContainsPart(key.substr(0, 8))) << key;
        }
    }
}

TEST(LocalAnalytics, NoKeyLeavesAnalyticsOffWithoutAnError) {
    LogCapture log;
    LocalAnalyticsService analytics;
    // An empty key takes another path than a malformed one: still a single message, but at Info
    // level instead of Error.
    analytics.Activate(AnalyticsConfig(""));
    EXPECT_FALSE(analytics.IsActivated());
    ASSERT_EQ(log.Messages().size(), 1u);
    EXPECT_EQ(log.Messages()[0].level, LogLevel::Info);
}

TEST(LocalAnalytics, SecretsAreMaskedToTheirLastFourCharacters) {
    // Eight characters are still hidden whole, since four of them would be half the secret; the
    // 36-character key shows its last four.
    const struct {
        std::string secret, masked;
    } cases[] = {{"", "(none)"}, {"abcd", "****"}, {"12345678", "****"}, {Key, "****2a1b"}};
    for (const auto& c : cases) EXPECT_EQ(MaskedSecret(c.secret), c.masked) << c.secret;
    EXPECT_TRUE(IsUuidText(Key));
    EXPECT_TRUE(IsUuidText("0F8E2D4C-1B3A-4E5F-9A7B-6C5D4E3F2A1B"));
}

TEST(RecordingServices, EveryCallIsRecordedInOrderAndEventsAreTheTestsToRaise) {
    RecordingAdvertisingService ads;
    ads.pixelsPerUnit = 3;
    ads.SetAgeRestrictedUser(true);
    // 1080 pixels at 3 pixels per unit make 360 units, the width that returns in the recorded
    // banner size.
    const int width = ads.ScreenPixelsToUnits(1080);
    const AdSize size = ads.InlineBannerSize(width, 50);
    auto banner = ads.CreateBannerView("unit-b", size, AdPosition::TopCenter);
    banner->LoadAd({});
    auto loader = ads.CreateInterstitialAdLoader();
    loader->LoadAd({"unit-i"});
    std::shared_ptr<Interstitial> held;
    // Attaching after LoadAd misses nothing, because the recorder raises no event by itself; the
    // next statement raises it by hand on the loader it kept.
    loader->OnAdLoaded.AddListener([&](std::shared_ptr<Interstitial> ad) { held = ad; });
    ads.loaders[0]->OnAdLoaded.Invoke(ads.MakeInterstitial());
    ASSERT_TRUE(held);
    held->Show();
    held->Destroy();
    // The service, banner, loader and interstitial write to one shared list, so the order is
    // checked across objects. Making the interstitial and raising the event add no entry.
    EXPECT_EQ(*ads.calls,
              (std::vector<std::string>{
                  "SetAgeRestrictedUser(true)", "ScreenPixelsToUnits(1080)",
                  "InlineBannerSize(360, 50)", "CreateBannerView(unit-b, 360x50, TopCenter)",
                  "banner.LoadAd", "CreateInterstitialAdLoader", "loader.LoadAd(unit-i)",
                  "interstitial.Show", "interstitial.Destroy"}));
    EXPECT_EQ(ads.banners.size(), 1u);

    RecordingAnalyticsService analytics;
    analytics.Activate(AnalyticsConfig(Key).WithHandleFirstActivationAsUpdate(false));
    ASSERT_EQ(analytics.activations.size(), 1u);
    EXPECT_EQ(analytics.activations[0].apiKey, Key);
    EXPECT_EQ(analytics.activations[0].handleFirstActivationAsUpdate, false);
}

}  // namespace
}  // namespace Fenwold
