#pragma once
// The advertising and analytics side of the game scene. A desktop build has no outside
// advertising network: its services are the house ones (the game's own banner strip and
// full-screen interstitial panel, nothing leaving the machine) and a local analytics stand-in.
// Deployment settings come from optional files of the assets' ads folder; without them
// advertising through the general manager stays off and nothing is ever contacted.

#include <filesystem>
#include <functional>
#include <memory>

namespace Fenwold {
class MobileAdsManager;
class Scene;
class SceneObject;
class WebClient;
}  // namespace Fenwold
class HouseInterstitialPanel;
class YaBanner;
class YaInterstitial;
class YaMetrica;

namespace Fenwold::Sudoku {

// The settings files looked for in the ads folder.
inline constexpr const char* kPlacementSettingsFile = "ya_settings.json";
inline constexpr const char* kMobileAdsSettingsFile = "mobile_ads_settings.json";

// Registers what the scene does not have yet: the house advertising service, the local
// analytics service, and both settings (read from the folder's files when they exist; a
// file that cannot be read is logged and left out).
// makeWebClient: the network client, made only when advertising is on (may be empty).
void InstallAdServices(Scene& scene, const std::filesystem::path& settingsFolder,
                       const std::function<std::shared_ptr<WebClient>()>& makeWebClient);

struct AdPlacements {
    YaBanner* banner = nullptr;
    YaInterstitial* interstitial = nullptr;  // on the object "YaADS"
    YaMetrica* metrica = nullptr;
    MobileAdsManager* manager = nullptr;
    HouseInterstitialPanel* interstitialPanel = nullptr;
};

// The placements, the advertisement manager under `managers`, and the house banner strip and
// interstitial panel over everything else on `canvas` (so build them last). `lang3sg` is the
// object of the glue component the interstitial reports a mistake-limit continue to.
AdPlacements BuildAdPlacements(Scene& scene, SceneObject& canvas, SceneObject& managers,
                               SceneObject* lang3sg);

}  // namespace Fenwold::Sudoku
