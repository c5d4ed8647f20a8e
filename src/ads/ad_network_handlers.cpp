/*
 * Supplies the two handlers' initialisation, which only logs, and the factory that picks a handler
 * by network id.
 */
#include "ads/ad_network_handlers.h"

namespace Fenwold {

void AppUnitNetworkHandler::DoInitialize() {
    Write(LogLevel::Info, "Initializing " + LogTag() + ", app id: " + config.android.appId);
    Write(LogLevel::Error, LogTag() + " has not been set up in the advertisement settings");
}

void GamePlacementNetworkHandler::DoInitialize() {
    Write(LogLevel::Info, "Initializing " + LogTag());
    Write(LogLevel::Error, LogTag() + " has not been set up in the advertisement settings");
}

// The id must match exactly, including case. The error text is written only on failure, so test
// the returned pointer rather than the text. Each handler copies its own part of the settings,
// which therefore need not outlive it.
std::unique_ptr<AdNetworkHandler> CreateAdNetworkHandler(const std::string& networkId,
                                                         const MobileAdsSettings& settings,
                                                         std::string& error) {
    if (networkId == AppUnitNetworkHandler::NetworkId)
        return std::make_unique<AppUnitNetworkHandler>(settings.appUnitConfig);
    if (networkId == GamePlacementNetworkHandler::NetworkId)
        return std::make_unique<GamePlacementNetworkHandler>(settings.gamePlacementConfig);
    error = "Unknown ad network id: " + networkId;
    return nullptr;
}

}  // namespace Fenwold
