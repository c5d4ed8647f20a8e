/*
 * Activates analytics when the component is created. The flag is set only after a service was
 * found, so a call made without one leaves a later call free to activate.
 */
#include "ads/ya_metrica.h"

#include "ads/analytics_service.h"
#include "ads/ya_settings.h"
#include "engine/scene.h"

using namespace Fenwold;

void YaMetrica::OnCreate() { Activate(); }

void YaMetrica::Activate() {
    if (activated) return;
    AnalyticsService* service = GetScene().Service<AnalyticsService>();
    if (!service) return;
    activated = true;
    AnalyticsConfig config(YaSettings::Of(GetScene()).analyticsApiKey);
    config.WithHandleFirstActivationAsUpdate(!IsFirstLaunch());
    service->Activate(config);
}
