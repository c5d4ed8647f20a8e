#pragma once
// The two network handlers of this game. No advertising network is connected behind
// them: initialising only says so, they never become initialised, and so every load and
// show request through the advertisement manager is refused.

#include <memory>
#include <string>
#include <string_view>

#include "ads/ad_network_handler.h"
#include "ads/mobile_ads_settings.h"

namespace Fenwold {

// The first network, configured by appUnitConfig.
class AppUnitNetworkHandler final : public AdNetworkHandler {
public:
    static constexpr std::string_view NetworkId = "AppUnit";

    explicit AppUnitNetworkHandler(const AppUnitConfig& settings) : config(settings) {}
    std::string LogTag() const override { return std::string(NetworkId); }

protected:
    void DoInitialize() override;
    BannerPosition DoGetBannerPosition() override { return config.android.bannerPosition; }

private:
    AppUnitConfig config;
};

// The second network, configured by gamePlacementConfig.
class GamePlacementNetworkHandler final : public AdNetworkHandler {
public:
    static constexpr std::string_view NetworkId = "GamePlacement";

    explicit GamePlacementNetworkHandler(const GamePlacementConfig& settings) : config(settings) {}
    std::string LogTag() const override { return std::string(NetworkId); }

protected:
    void DoInitialize() override;
    BannerPosition DoGetBannerPosition() override { return config.android.bannerPosition; }

private:
    GamePlacementConfig config;
};

// The handler for a network id, or none with the reason in error.
std::unique_ptr<AdNetworkHandler> CreateAdNetworkHandler(const std::string& networkId,
                                                         const MobileAdsSettings& settings,
                                                         std::string& error);

}  // namespace Fenwold
