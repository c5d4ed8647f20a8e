/*
 * Checks how deployment settings are read from JSON text over a set of existing values, and how a
 * scene hands them out. A good text overrides just the fields it names, while a bad one yields a
 * reason in place of settings.
 */
#include "ads/ya_settings.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene.h"

namespace Fenwold {
namespace {

TEST(YaSettings, ReadsTheThreeTextsAndKeepsWhatATextLeavesOut) {
    // The second argument supplies the values to fall back on: the interstitial id is absent from
    // the text and stays "old-interstitial". The unknown "other" is ignored, even though it is not
    // a text.
    const Fenwold::Outcome<YaSettings> read =
        ReadYaSettings(R"({"bannerAdUnitId": "R-M-1-1", "analyticsApiKey": "k", "other": 3})",
                       {"old-banner", "old-interstitial", "old-key"});
    ASSERT_TRUE(read) << read.Reason();
    const YaSettings& settings = *read;
    EXPECT_EQ(settings.bannerAdUnitId, "R-M-1-1");
    EXPECT_EQ(settings.interstitialAdUnitId, "old-interstitial");
    EXPECT_EQ(settings.analyticsApiKey, "k");
}

TEST(YaSettings, ABadTextIsRefusedWithAReasonThatQuotesNoValue) {
    // The third text lacks its closing brace, so it fails as a whole before its numeric key is
    // looked at. The fourth is complete and fails on that field.
    const struct {
        const char* text;
        const char* reasonPart;
    } cases[] = {
        {"", "not a JSON object"},
        {"[1, 2]", "not a JSON object"},
        {R"({"bannerAdUnitId": "R-M-1-1", "analyticsApiKey": 12345678)", "not a JSON object"},
        {R"({"bannerAdUnitId": "R-M-1-1", "analyticsApiKey": 12345678})",
         "\"analyticsApiKey\" is not a text"},
        {R"({"interstitialAdUnitId": ["R-M-1-2"]})", "\"interstitialAdUnitId\" is not a text"},
    };
    for (const auto& c : cases) {
        const Fenwold::Outcome<YaSettings> read = ReadYaSettings(c.text, {"b", "i", "k"});
        EXPECT_FALSE(read) << c.text;
        const std::string& error = read.Reason();
        EXPECT_NE(error.find(c.reasonPart), std::string::npos) << error;
        // The number stands where a key belongs, so the reason may name the field but must not
        // repeat its value.
        EXPECT_EQ(error.find("12345678"), std::string::npos) << error;
    }
}

TEST(YaSettings, ASceneWithoutSettingsAnswersEmptyOnes) {
    Scene scene;
    EXPECT_EQ(YaSettings::Of(scene).bannerAdUnitId, "");
    scene.SetService(std::make_shared<YaSettings>(YaSettings{"b", "i", "k"}));
    EXPECT_EQ(YaSettings::Of(scene).interstitialAdUnitId, "i");
}

}  // namespace
}  // namespace Fenwold
