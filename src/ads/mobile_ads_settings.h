#pragma once
// The advertisement settings asset: which network serves each kind of advertisement, the
// networks' identifiers, the consent rule and the two addresses of the start-up checks.
// Every value is deployment data; an empty asset switches advertising off and names no
// address, so nothing is ever contacted by default.

#include <string>
#include <string_view>
#include <vector>

#include "ads/ad_types.h"
#include "engine/outcome.h"

namespace Fenwold {

class Scene;

// The id that gives a kind no network.
inline constexpr std::string_view NoAdNetworkId = "None";

struct AdNetworkIds {
    std::string bannerNetworkId{NoAdNetworkId};
    std::string interstitialNetworkId{NoAdNetworkId};
    std::string rewardNetworkId{NoAdNetworkId};

    const std::string& For(AdKind kind) const;
};

struct AppUnitPlatformConfig {
    std::string appId;
    std::string bannerUnitId;
    std::string interstitialUnitId;
    std::string rewardUnitId;
    bool showBannerOnStart = false;
    std::vector<std::string> deviceTestIds;
    BannerSize bannerSize = BannerSize::Banner;
    BannerPosition bannerPosition = BannerPosition::Bottom;
};

struct AppUnitConfig {
    AppUnitPlatformConfig android;
    AppUnitPlatformConfig ios;
    bool isChildDirected = false;
};

struct GamePlacementPlatformConfig {
    std::string gameId;
    std::string bannerPlacement;
    std::string interstitialPlacement;
    std::string rewardPlacement;
    bool showBannerOnAppStart = false;
    BannerPosition bannerPosition = BannerPosition::Bottom;
};

struct GamePlacementConfig {
    GamePlacementPlatformConfig android;
    GamePlacementPlatformConfig ios;
    bool enableTestAds = false;
    float bannerHeight = 0;  // density-independent units
};

struct MobileAdsSettings {
    static constexpr std::string_view AssetName = "MobileAdsSettings";

    bool adsEnabled = false;
    ConsentSetting consentSetting = ConsentSetting::NotRequired;
    AdNetworkIds androidSettings;  // the set this system reads
    AdNetworkIds iosSettings;
    AppUnitConfig appUnitConfig;
    GamePlacementConfig gamePlacementConfig;
    // A public page whose answer shows the internet can be reached; empty: none.
    std::string internetProbeUrl;
    // The networks' consent-location address, answering whether the request comes from
    // inside the EEA; empty: none.
    std::string consentLocationUrl;

    const AdNetworkIds& PlatformIds() const { return androidSettings; }

    // The scene's settings asset. Without one, an empty asset is made (and logged) and
    // kept on the scene, so every later use sees the same one.
    static MobileAdsSettings& Get(Scene& scene);
};

// Reads a settings asset from its JSON text: an object whose keys are the field names above
// (nested the same way, enumerations as their numbers). Missing keys keep the values of
// `base`; a text that is not such an object, or a value of the wrong type, gives the reason.
Outcome<MobileAdsSettings> ReadMobileAdsSettings(std::string_view text,
                                                 MobileAdsSettings base = {});

}  // namespace Fenwold
