#pragma once
// The outside analytics service: configured with the game's API key and activated once
// per run. A service is registered on the scene (Scene::SetService<AnalyticsService>).

#include <optional>
#include <string>

namespace Fenwold {

struct AnalyticsConfig {
    explicit AnalyticsConfig(std::string key) : apiKey(std::move(key)) {}

    std::string apiKey;  // a 36-character UUID text; a secret, never logged in the clear
    std::optional<bool> handleFirstActivationAsUpdate;  // unset: the service decides

    AnalyticsConfig& WithHandleFirstActivationAsUpdate(bool value) {
        handleFirstActivationAsUpdate = value;
        return *this;
    }
};

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void Activate(const AnalyticsConfig& config) = 0;
};

// The form of the key: 8-4-4-4-12 hexadecimal digits.
bool IsUuidText(const std::string& text);
// A secret as it may appear in a log: its last four characters only.
std::string MaskedSecret(const std::string& secret);

}  // namespace Fenwold
