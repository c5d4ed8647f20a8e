/*
 * Ties two events of the advertisement manager to one repair: creation subscribes to both, and
 * either one makes the created SafeAreaView components of the scene apply their safe area again.
 */
#include "ads/safe_area_ads_refresh.h"

#include "ads/mobile_ads_manager.h"
#include "engine/scene.h"
#include "ui/safe_area_view.h"

namespace Fenwold {

void SafeAreaAdsRefresh::OnCreate() {
    if (!GetScene().FindComponent<MobileAdsManager>()) return;
    MobileAdsManager* ads = MobileAdsManager::Instance();
    if (!ads) return;
    initialized = ads->OnInitialized.Subscribe([this] { RefreshAll(); });
    adsRemoved = ads->OnAdsRemoved.Subscribe([this] { RefreshAll(); });
}

void SafeAreaAdsRefresh::RefreshAll() const {
    for (SafeAreaView* view : GetScene().FindComponents<SafeAreaView>(true))
        if (view->IsCreated()) view->ApplySafeArea();
}

}  // namespace Fenwold
