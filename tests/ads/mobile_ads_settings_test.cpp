/*
 * Checks how the advertisement settings come into being: from the scene, which hands out one
 * shared object, or from a JSON text. ReadMobileAdsSettings yields an Outcome, which holds either
 * the settings or a reason for the refusal, so the tests look at the Outcome before using its
 * value. The base passed to it supplies the values the text does not name.
 */
#include "ads/mobile_ads_settings.h"

#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/scene.h"

namespace Fenwold {
namespace {

// Get logs the creation the first time and returns the same object the second time, so the message
// count stays at 1 and both addresses match. The object made this way has advertising off, no
// reward network and empty addresses.
TEST(MobileAdsSettings, AMissingAssetIsMadeEmptyOnceAndSwitchesAdvertisingOff) {
    LogCapture log;
    Scene scene;
    MobileAdsSettings& first = MobileAdsSettings::Get(scene);
    MobileAdsSettings& again = MobileAdsSettings::Get(scene);
    EXPECT_EQ(&first, &again);
    EXPECT_EQ(log.Count("[MobileAdsManager] Creating Resources/MobileAdsSettings.asset"), 1);
    EXPECT_FALSE(first.adsEnabled);
    EXPECT_EQ(first.androidSettings.For(AdKind::Reward), "None");
    EXPECT_TRUE(first.internetProbeUrl.empty());  // nothing is contacted by default
    EXPECT_TRUE(first.consentLocationUrl.empty());
}

TEST(MobileAdsSettings, AJsonAssetSetsTheFieldsItNames) {
    MobileAdsSettings base;
    // The JSON below names gamePlacementConfig but not its android part, so this value has to
    // survive the read. It shows that nested objects are merged field by field rather than
    // replaced whole.
    base.gamePlacementConfig.android.gameId = "kept";
    // Enumerations are written as whole numbers: consentSetting 1 becomes RequireOnlyInEEA,
    // bannerPosition 0 becomes Top and bannerSize 4 becomes SmartBanner. The unknown key
    // somethingElse does not make the read fail.
    const Outcome<MobileAdsSettings> read = ReadMobileAdsSettings(R"({
        "adsEnabled": true, "consentSetting": 1,
        "androidSettings": {"bannerNetworkId": "AppUnit", "rewardNetworkId": "GamePlacement"},
        "appUnitConfig": {"android": {"appId": "app-1", "bannerPosition": 0, "bannerSize": 4,
                                      "deviceTestIds": ["a", "b"]}, "isChildDirected": true},
        "gamePlacementConfig": {"bannerHeight": 50.5, "ios": {"gameId": "g-2"}},
        "internetProbeUrl": "http://127.0.0.1:8080/probe", "somethingElse": 3})",
                                                                  base);
    ASSERT_TRUE(read) << read.Reason();
    const MobileAdsSettings& s = *read;
    EXPECT_TRUE(s.adsEnabled);
    EXPECT_EQ(s.consentSetting, ConsentSetting::RequireOnlyInEEA);
    EXPECT_EQ(s.androidSettings.bannerNetworkId, "AppUnit");
    // The text leaves this network out while naming its two neighbours, so it keeps the default
    // "None" of the base.
    EXPECT_EQ(s.androidSettings.interstitialNetworkId, "None");
    EXPECT_EQ(s.androidSettings.rewardNetworkId, "GamePlacement");
    EXPECT_EQ(s.appUnitConfig.android.appId, "app-1");
    EXPECT_EQ(s.appUnitConfig.android.bannerPosition, BannerPosition::Top);
    EXPECT_EQ(s.appUnitConfig.android.bannerSize, BannerSize::SmartBanner);
    EXPECT_EQ(s.appUnitConfig.android.deviceTestIds, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(s.appUnitConfig.isChildDirected);
    EXPECT_FLOAT_EQ(s.gamePlacementConfig.bannerHeight, 50.5f);
    EXPECT_EQ(s.gamePlacementConfig.ios.gameId, "g-2");
    EXPECT_EQ(s.gamePlacementConfig.android.gameId, "kept");
    EXPECT_EQ(s.internetProbeUrl, "http://127.0.0.1:8080/probe");
}

// Each row pairs a text with the exact reason expected. The reason gives the dotted path of the
// offending field, and numbers outside the range are refused rather than clamped: position 6 fails
// against 0 to 5. In the last row a valid adsEnabled comes first, yet the read as a whole still
// fails.
TEST(MobileAdsSettings, AWrongTextChangesNothingAndSaysWhere) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"not json", "the settings text is not a JSON object"},
        {"[1]", "the settings text is not a JSON object"},
        {R"({"adsEnabled": "yes"})", "adsEnabled must be true or false"},
        {R"({"consentSetting": 3})", "consentSetting must be a whole number from 0 to 2"},
        {R"({"consentSetting": 1.5})", "consentSetting must be a whole number from 0 to 2"},
        {R"({"androidSettings": "AppUnit"})", "androidSettings must be an object"},
        {R"({"appUnitConfig": {"android": {"deviceTestIds": ["a", 2]}}})",
         "appUnitConfig.android.deviceTestIds must be a list of texts"},
        {R"({"adsEnabled": true, "gamePlacementConfig": {"android": {"bannerPosition": 6}}})",
         "gamePlacementConfig.android.bannerPosition must be a whole number from 0 to 5"},
    };
    for (const auto& c : cases) {
        const Outcome<MobileAdsSettings> read = ReadMobileAdsSettings(c.text);
        EXPECT_FALSE(read) << c.text;
        EXPECT_EQ(read.Reason(), c.error);
    }
}

}  // namespace
}  // namespace Fenwold
