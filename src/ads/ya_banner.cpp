/*
 * Requests one banner when the scene starts. It sizes the banner from the width of the safe area,
 * creates it through the advertising service, and subscribes to its load event before starting the
 * load, so the handler is in place when the banner arrives.
 */
#include "ads/ya_banner.h"

#include "ads/advertising_service.h"
#include "ads/ya_settings.h"
#include "engine/scene.h"
#include "engine/ui/display.h"

using namespace Fenwold;

void YaBanner::OnStart() { RequestBanner(); }

void YaBanner::RequestBanner() {
    AdvertisingService* service = GetScene().Service<AdvertisingService>();
    if (!service) return;
    service->SetAgeRestrictedUser(true);
    if (banner) {
        // The subscription ends first, so the old banner can no longer trigger Show on the one
        // that replaces it.
        loaded.Reset();
        banner->Destroy();
        banner.reset();
    }
    const Display* display = GetScene().Service<Display>();
    const Rect safeArea = display ? display->SafeArea() : Display().SafeArea();
    const int width = service->ScreenPixelsToUnits(static_cast<int>(safeArea.width));
    const AdSize size = service->InlineBannerSize(width, MaxBannerHeight);
    banner = service->CreateBannerView(YaSettings::Of(GetScene()).bannerAdUnitId, size,
                                       AdPosition::TopCenter);
    if (!banner) return;
    // Failed loads, clicks, impressions and leaving or returning to the game need nothing.
    loaded = banner->OnAdLoaded.Subscribe([this] {
        if (banner) banner->Show();
    });
    banner->LoadAd(AdRequest{});
}
