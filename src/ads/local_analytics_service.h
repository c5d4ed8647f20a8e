#pragma once
// The analytics service of a desktop build: nothing leaves the machine. Activation is
// only checked and logged, with the API key masked.

#include <string>
#include <vector>

#include "ads/analytics_service.h"

namespace Fenwold {

class LocalAnalyticsService final : public AnalyticsService {
public:
    // Refused, with a logged reason, when the key is not a UUID text or the service is
    // already active in this run.
    void Activate(const AnalyticsConfig& config) override;
    bool IsActivated() const { return activated; }
    // What the game sent, oldest first, with how it was answered (for the debug console).
    const std::vector<std::string>& SentEvents() const { return sentEvents; }

private:
    bool activated = false;
    std::vector<std::string> sentEvents;
};

}  // namespace Fenwold
