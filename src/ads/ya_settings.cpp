/*
 * Finds the deployment settings on a scene and reads them from JSON text, laying the values found
 * over a base.
 */
#include "ads/ya_settings.h"

#include <nlohmann/json.hpp>

#include "engine/scene.h"

const YaSettings& YaSettings::Of(const Fenwold::Scene& scene) {
    // One static empty object outlives the call, so the returned reference stays valid when
    // nothing is registered.
    static const YaSettings none;
    const YaSettings* settings = scene.Service<YaSettings>();
    return settings ? *settings : none;
}

Fenwold::Outcome<YaSettings> ReadYaSettings(std::string_view text, YaSettings base) {
    // The false switches parse exceptions off: malformed text gives a discarded value, which the
    // next check turns into a failure.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return Fenwold::Failure{"the advertisement settings are not a JSON object"};
    const std::pair<const char*, std::string*> fields[] = {
        {"bannerAdUnitId", &base.bannerAdUnitId},
        {"interstitialAdUnitId", &base.interstitialAdUnitId},
        {"analyticsApiKey", &base.analyticsApiKey},
    };
    for (const auto& [key, out] : fields) {
        const auto it = json.find(key);
        if (it == json.end()) continue;
        if (!it->is_string())
            return Fenwold::Failure{std::string("the advertisement setting \"") + key +
                                    "\" is not a text"};
        *out = it->get<std::string>();
    }
    // Reached only when each key present held a string, so a half-filled result is never returned.
    return base;
}
