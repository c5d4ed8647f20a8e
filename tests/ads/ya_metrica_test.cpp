/*
 * Checks when the analytics placement activates its service and with what key. Finishing the
 * scene's build triggers the activation, so the service and settings have to be registered before
 * that, and a later request repeats nothing once it has happened. One test swaps the recorder for
 * the local service to see what reaches the log.
 */
#include "ads/ya_metrica.h"

#include <gtest/gtest.h>

#include <memory>

#include "ads/local_analytics_service.h"
#include "ads/recording_ad_services.h"
#include "ads/ya_settings.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "ya_test_scene.h"

namespace Fenwold {
namespace {

TEST(YaMetrica, ActivatesTheServiceOnceWithTheKeyAndNoFirstActivationAsUpdate) {
    Scene scene;
    auto analytics = std::make_shared<RecordingAnalyticsService>();
    scene.SetService<AnalyticsService>(analytics);
    scene.SetService(std::make_shared<YaSettings>(testing::TestSettings()));
    YaMetrica& metrica = scene.CreateObject("YaMetrica").AddComponent<YaMetrica>();
    scene.FinishBuild();
    ASSERT_EQ(analytics->activations.size(), 1u) << "activated when the application starts";
    EXPECT_EQ(analytics->activations[0].apiKey, testing::TestApiKey);
    // An optional holding false is not equal to an empty one, so the flag must be set explicitly
    // and not left to a default.
    EXPECT_EQ(analytics->activations[0].handleFirstActivationAsUpdate, std::optional<bool>(false));
    EXPECT_TRUE(YaMetrica::IsFirstLaunch());
    for (int i = 0; i < 3; ++i) scene.RunFrame(1);
    metrica.Activate();
    EXPECT_EQ(analytics->activations.size(), 1u);
}

TEST(YaMetrica, TheKeyNeverReachesTheLogInTheClear) {
    // One key the service accepts and one it refuses, so that the messages of both outcomes are
    // searched.
    for (const char* key : {testing::TestApiKey, "not-a-valid-key-but-still-a-secret-x"}) {
        Scene scene;
        auto analytics = std::make_shared<LocalAnalyticsService>();
        scene.SetService<AnalyticsService>(analytics);
        YaSettings settings = testing::TestSettings();
        settings.analyticsApiKey = key;
        scene.SetService(std::make_shared<YaSettings>(settings));
        // Capturing starts before the component exists, so nothing logged during activation is
        // missed.
        LogCapture log;
        scene.CreateObject("YaMetrica").AddComponent<YaMetrica>();
        scene.FinishBuild();
        scene.RunFrame(1);
        EXPECT_EQ(analytics->IsActivated(), std::string(key) == testing::TestApiKey);
        EXPECT_FALSE(log.ContainsPart(key)) << key;
        // Without this, the check above would also pass if nothing had been logged at all.
        EXPECT_FALSE(log.Messages().empty()) << "the service reports its answer";
    }
}

TEST(YaMetrica, WithoutAServiceNothingHappensAndALaterOneIsActivatedOnRequest) {
    Scene scene;
    YaMetrica& metrica = scene.CreateObject("YaMetrica").AddComponent<YaMetrica>();
    scene.FinishBuild();
    auto analytics = std::make_shared<RecordingAnalyticsService>();
    // Registered after the build, when the automatic activation has already passed without a
    // service. Only the explicit call can reach this one.
    scene.SetService<AnalyticsService>(analytics);
    metrica.Activate();
    ASSERT_EQ(analytics->activations.size(), 1u);
    EXPECT_EQ(analytics->activations[0].apiKey, "") << "no settings: no key";
}

}  // namespace
}  // namespace Fenwold
