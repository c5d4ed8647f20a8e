#include "ads/ya_settings.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene.h"

namespace Fenwold {
namespace {

TEST(YaSettings, ReadsTheThreeTextsAndKeepsWhatATextLeavesOut) {
    YaSettings settings{"old-banner", "old-interstitial", "old-key"};
    std::string error;
    ASSERT_TRUE(ReadYaSettings(
        R"({"bannerAdUnitId": "R-M-1-1", "analyticsApiKey": "k", "other": 3})", settings, error))
        << error;
    EXPECT_EQ(settings.bannerAdUnitId, "R-M-1-1");
    EXPECT_EQ(settings.interstitialAdUnitId, "old-interstitial");
    EXPECT_EQ(settings.analyticsApiKey, "k");
}

TEST(YaSettings, ABadTextIsRefusedWithAReasonThatQuotesNoValue) {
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
        YaSettings settings{"b", "i", "k"};
        std::string error;
        EXPECT_FALSE(ReadYaSettings(c.text, settings, error)) << c.text;
        EXPECT_NE(error.find(c.reasonPart), std::string::npos) << error;
        EXPECT_EQ(error.find("12345678"), std::string::npos) << error;
        EXPECT_EQ(settings.bannerAdUnitId, "b") << "unchanged after a refusal";
        EXPECT_EQ(settings.analyticsApiKey, "k");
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
