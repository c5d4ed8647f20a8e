#pragma once
// The analytics service of a desktop build: nothing leaves the machine. Activation is
// only checked and logged, with the API key masked.

#include "ads/analytics_service.h"

namespace Fenwold {

class LocalAnalyticsService final : public AnalyticsService {
public:
    // Refused, with a logged reason, when the key is not a UUID text or the service is
    // already active in this run.
    void Activate(const AnalyticsConfig& config) override;
    bool IsActivated() const { return activated; }

private:
    bool activated = false;
};

}  // namespace Fenwold
