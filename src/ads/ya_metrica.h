#pragma once
// Activates the outside analytics service once when the application starts, with the API key
// of the deployment settings. The game reports no events itself.

#include "engine/component.h"

class YaMetrica final : public Fenwold::Component {
public:
    // Builds the configuration and activates the scene's AnalyticsService with it; only the
    // first call of a placement does anything. Without a service nothing happens.
    void Activate();
    // Every run counts as a first launch, so a first activation is never taken as an update.
    static bool IsFirstLaunch() { return true; }

protected:
    void OnCreate() override;

private:
    bool activated = false;
};
