/*
 * Activation is answered locally: each call is checked, logged and added to the list of sent
 * events, and the first one with a well-formed key switches the service on for good.
 */
#include "ads/local_analytics_service.h"

#include "engine/log.h"

namespace Fenwold {

void LocalAnalyticsService::Activate(const AnalyticsConfig& config) {
    // Checked before the key, so once active even a call with an empty key is recorded as refused.
    if (activated) {
        sentEvents.push_back("activate: refused, already active");
        Log::Warning("[Analytics] Already activated in this run");
        return;
    }
    // A build without a key is an ordinary desktop build, not a fault.
    if (config.apiKey.empty()) {
        sentEvents.push_back("activate: no API key, analytics off");
        Log::Info("[Analytics] No API key is set; analytics stay off");
        return;
    }
    // A refusal leaves the service inactive, so a later call with a proper key can still succeed.
    if (!IsUuidText(config.apiKey)) {
        sentEvents.push_back("activate: refused, the key " + MaskedSecret(config.apiKey) +
                             " is no UUID");
        Log::Error("[Analytics] The API key " + MaskedSecret(config.apiKey) +
                   " is not a 36-character UUID text; analytics stay off");
        return;
    }
    activated = true;
    sentEvents.push_back("activate: activated with the key " + MaskedSecret(config.apiKey));
    // The setting has three states; it must be tested for a value before it is read.
    const auto& asUpdate = config.handleFirstActivationAsUpdate;
    Log::Info("[Analytics] Activated with the API key " + MaskedSecret(config.apiKey) +
              ", first activation counts as an update: " +
              (!asUpdate   ? "unset"
               : *asUpdate ? "true"
                           : "false"));
}

}  // namespace Fenwold
