#include "ads/ya_settings.h"

#include <nlohmann/json.hpp>

#include "engine/scene.h"

const YaSettings& YaSettings::Of(const Fenwold::Scene& scene) {
    static const YaSettings none;
    const YaSettings* settings = scene.Service<YaSettings>();
    return settings ? *settings : none;
}

bool ReadYaSettings(std::string_view text, YaSettings& settings, std::string& error) {
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        error = "the advertisement settings are not a JSON object";
        return false;
    }
    YaSettings read = settings;
    const std::pair<const char*, std::string*> fields[] = {
        {"bannerAdUnitId", &read.bannerAdUnitId},
        {"interstitialAdUnitId", &read.interstitialAdUnitId},
        {"analyticsApiKey", &read.analyticsApiKey},
    };
    for (const auto& [key, out] : fields) {
        const auto it = json.find(key);
        if (it == json.end()) continue;
        if (!it->is_string()) {
            error = std::string("the advertisement setting \"") + key + "\" is not a text";
            return false;
        }
        *out = it->get<std::string>();
    }
    settings = std::move(read);
    return true;
}
