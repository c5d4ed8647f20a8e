#pragma once
// The deployment settings of the advertisement placements and the analytics activation:
// the banner and interstitial ad unit identifiers and the analytics API key. They come with
// the build (the program reads them from its settings text and registers them on the scene,
// Scene::SetService<YaSettings>), never from code.

#include <string>
#include <string_view>

#include "engine/outcome.h"

namespace Fenwold {
class Scene;
}  // namespace Fenwold

struct YaSettings {
    std::string bannerAdUnitId;  // the service's ad unit form, e.g. prefix-account-placement
    std::string interstitialAdUnitId;
    std::string analyticsApiKey;  // a 36-character UUID text; a secret, never logged in the clear

    // The scene's settings; empty ones when none were registered.
    static const YaSettings& Of(const Fenwold::Scene& scene);
};

// Reads the settings from a JSON object with the keys "bannerAdUnitId",
// "interstitialAdUnitId" and "analyticsApiKey", each optional and a text; those left out
// keep the values of `base`. On any other text, the reason (which never quotes a value).
Fenwold::Outcome<YaSettings> ReadYaSettings(std::string_view text, YaSettings base = {});
