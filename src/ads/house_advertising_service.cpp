/*
 * Answers banner and interstitial requests inside the game itself: fillRequests decides whether a
 * load succeeds, and the context's presenter puts interstitials on screen. Results of loading,
 * showing and dismissing are posted to the timer queue rather than raised inside the call, while
 * clicks are raised at once. The service and everything it creates share one HouseAdContext, so a
 * change to it also reaches objects already handed out. Posting uses shared_from_this, so these
 * objects must be owned by a shared_ptr.
 */
#include "ads/house_advertising_service.h"

#include <algorithm>
#include <cmath>

namespace Fenwold {

namespace {

// Runs `deliver` on the object in the next timer run, unless the object is gone by then.
template <class T, class F>
void Post(TimerQueue& timers, const std::shared_ptr<T>& self, F deliver) {
    // The weak pointer keeps a pending event from prolonging the object's life. Once locked, the
    // object stays alive until deliver returns, even if a handler drops the last other reference.
    timers.After(nullptr, 0,
                 [weak = std::weak_ptr<T>(self), deliver = std::move(deliver)]() mutable {
                     if (auto alive = weak.lock()) deliver(*alive);
                 });
}

AdFailure Failure(HouseAdError code, std::string message) {
    return {static_cast<int>(code), std::move(message)};
}

const char* const NoFillMessage = "There is no house advertisement for this request";

}  // namespace

// Banner.

HouseBannerView::HouseBannerView(std::shared_ptr<HouseAdContext> shared, std::string unitId,
                                 AdSize bannerSize, AdPosition where)
    : context(std::move(shared)), adUnitId(std::move(unitId)), size(bannerSize), position(where) {}

// Destroyed is tested again in the callback because Destroy may come between the request and its
// answer. The fill flag is also read only then, so its value at delivery counts.
void HouseBannerView::LoadAd(const AdRequest&) {
    if (destroyed) return;
    Post(*context->timers, shared_from_this(), [](HouseBannerView& banner) {
        if (banner.destroyed) return;
        if (!banner.context->fillRequests) {
            banner.OnAdFailedToLoad.Invoke(Failure(HouseAdError::NoFill, NoFillMessage));
            return;
        }
        banner.loaded = true;
        banner.OnAdLoaded.Invoke();
    });
}

// A call before the load has been delivered does nothing and is not remembered, so show the banner
// from OnAdLoaded or later. The impression is reported once per banner, however often it is shown.
void HouseBannerView::Show() {
    if (destroyed || !loaded) return;
    visible = true;
    if (impressionReported) return;
    impressionReported = true;
    Post(*context->timers, shared_from_this(), [](HouseBannerView& banner) {
        if (!banner.destroyed) banner.OnImpression.Invoke({"house banner " + banner.adUnitId});
    });
}

void HouseBannerView::Destroy() {
    destroyed = true;
    visible = false;
}

void HouseBannerView::Click() {
    if (visible) OnAdClicked.Invoke();
}

// Interstitial.

HouseInterstitial::HouseInterstitial(std::shared_ptr<HouseAdContext> shared, std::string unitId)
    : context(std::move(shared)), adUnitId(std::move(unitId)) {}

void HouseInterstitial::FailToShow(HouseAdError code, std::string message) {
    Post(*context->timers, shared_from_this(),
         [failure = Failure(code, std::move(message))](HouseInterstitial& ad) {
             if (!ad.IsDestroyed()) ad.OnAdFailedToShow.Invoke(failure);
         });
}

// Only a Ready interstitial can be shown. A second call gets AlreadyShown through
// OnAdFailedToShow, and a destroyed one stays silent.
void HouseInterstitial::Show() {
    switch (state) {
        case State::Destroyed:
            return;
        case State::Showing:
        case State::Finished:
            FailToShow(HouseAdError::AlreadyShown, "This interstitial has been shown already");
            return;
        case State::Ready:
            break;
    }
    // Looked up on every call; without a presenter the state stays Ready, so a later attempt can
    // still succeed.
    HouseInterstitialPresenter* shower = context->presenter.Get();
    if (!shower) {
        FailToShow(HouseAdError::NoPresenter, "Nothing can show a house interstitial now");
        return;
    }
    state = State::Showing;  // before Present, so the panel sees it showing
    if (!shower->Present(*this)) {
        // The refusal undoes the early change, so the same interstitial can be shown again later.
        state = State::Ready;
        FailToShow(HouseAdError::PresenterRefused, "The house interstitial could not be shown");
        return;
    }
    Post(*context->timers, shared_from_this(), [](HouseInterstitial& ad) {
        if (ad.IsDestroyed()) return;
        ad.OnAdShown.Invoke();
        ad.OnAdImpression.Invoke({"house interstitial " + ad.adUnitId});
    });
}

// Leaving Showing makes a repeated dismissal do nothing, so OnAdDismissed is posted at most once.
void HouseInterstitial::Dismiss() {
    if (state != State::Showing) return;
    state = State::Finished;
    Post(*context->timers, shared_from_this(), [](HouseInterstitial& ad) {
        if (!ad.IsDestroyed()) ad.OnAdDismissed.Invoke();
    });
}

void HouseInterstitial::Click() {
    if (state == State::Showing) OnAdClicked.Invoke();
}

void HouseInterstitial::Destroy() { state = State::Destroyed; }

// Loader.

void HouseInterstitialAdLoader::LoadAd(const AdRequestConfiguration& configuration) {
    // The unit id is copied into the callback because the caller's configuration may be gone when
    // it runs.
    Post(*context->timers, shared_from_this(),
         [unitId = configuration.adUnitId](HouseInterstitialAdLoader& loader) {
             if (!loader.context->fillRequests) {
                 loader.OnAdFailedToLoad.Invoke(Failure(HouseAdError::NoFill, NoFillMessage));
                 return;
             }
             // Each filled load makes a new interstitial, and no reference is kept here: a
             // listener must store the pointer or the object ends with the event.
             loader.OnAdLoaded.Invoke(std::make_shared<HouseInterstitial>(loader.context, unitId));
         });
}

// Service.

HouseAdvertisingService::HouseAdvertisingService(TimerQueue& sceneTimers)
    : context(std::make_shared<HouseAdContext>()) {
    // Only the address is kept, and banners, loaders and interstitials reach it through the shared
    // context, so the queue must outlive their use too, not just the service.
    context->timers = &sceneTimers;
}

// Rounds down: 1000 pixels at 3 per unit give 333. A ratio of zero or less returns the pixels
// unchanged and avoids the division.
int HouseAdvertisingService::ScreenPixelsToUnits(int pixels) const {
    if (pixelsPerUnit <= 0) return pixels;
    return static_cast<int>(std::floor(static_cast<float>(pixels) / pixelsPerUnit));
}

AdSize HouseAdvertisingService::InlineBannerSize(int width, int maxHeight) const {
    if (width <= 0 || maxHeight <= 0) return {};
    // The classic 320 × 50 shape, but never lower than 32 units while the cap allows it.
    const int natural = std::max(32, width * 50 / 320);
    // Width 320 gives 50 and width 100 gives 15, raised to 32. The cap is applied last and wins:
    // with maxHeight 20 the result is 20.
    return {width, std::min(natural, maxHeight)};
}

std::shared_ptr<BannerView> HouseAdvertisingService::CreateBannerView(const std::string& adUnitId,
                                                                      AdSize size,
                                                                      AdPosition position) {
    auto banner = std::make_shared<HouseBannerView>(context, adUnitId, size, position);
    // The list holds weak pointers, so entries of released banners are cleared here to keep it
    // from growing.
    std::erase_if(banners, [](const std::weak_ptr<HouseBannerView>& b) { return b.expired(); });
    banners.push_back(banner);
    return banner;
}

std::shared_ptr<InterstitialAdLoader> HouseAdvertisingService::CreateInterstitialAdLoader() {
    return std::make_shared<HouseInterstitialAdLoader>(context);
}

// A destroyed banner may still be held by its owner, so a successful lock alone is not enough.
std::vector<std::shared_ptr<HouseBannerView>> HouseAdvertisingService::Banners() const {
    std::vector<std::shared_ptr<HouseBannerView>> alive;
    for (const auto& weak : banners)
        if (auto banner = weak.lock(); banner && !banner->IsDestroyed()) alive.push_back(banner);
    return alive;
}

}  // namespace Fenwold
