#pragma once
// The banner placement: one adaptive banner across the top of the screen for the whole run,
// requested when the scene starts and shown as soon as it has loaded. It is never reloaded,
// hidden or destroyed afterwards; a failed load shows nothing and is not retried.

#include <memory>

#include "engine/component.h"
#include "engine/ui/event.h"

namespace Fenwold {
class BannerView;
}  // namespace Fenwold

class YaBanner final : public Fenwold::Component {
public:
    static constexpr int MaxBannerHeight = 50;  // density-independent units

    std::shared_ptr<Fenwold::BannerView> banner;  // the service's banner view, or none

    // Creates and loads the banner; a banner made before is destroyed first. Needs the
    // scene's AdvertisingService; without one nothing happens.
    void RequestBanner();

protected:
    void OnStart() override;

private:
    Fenwold::Subscription loaded;  // ends with the component
};
