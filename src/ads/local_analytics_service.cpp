#include "ads/local_analytics_service.h"

#include "engine/log.h"

namespace Fenwold {

void LocalAnalyticsService::Activate(const AnalyticsConfig& config) {
    if (activated) {
        Log::Warning("[Analytics] Already activated in this run");
        return;
    }
    // A build without a key is an ordinary desktop build, not a fault.
    if (config.apiKey.empty()) {
        Log::Info("[Analytics] No API key is set; analytics stay off");
        return;
    }
    if (!IsUuidText(config.apiKey)) {
        Log::Error("[Analytics] The API key " + MaskedSecret(config.apiKey) +
                   " is not a 36-character UUID text; analytics stay off");
        return;
    }
    activated = true;
    const auto& asUpdate = config.handleFirstActivationAsUpdate;
    Log::Info("[Analytics] Activated with the API key " + MaskedSecret(config.apiKey) +
              ", first activation counts as an update: " +
              (!asUpdate   ? "unset"
               : *asUpdate ? "true"
                           : "false"));
}

}  // namespace Fenwold
