/*
 * Requests pass a fixed order of checks before they reach a Do hook, and the Notify operations go
 * the other way, turning a network report into a state, a log line and an event. The two sides
 * meet in the AdState of each kind: requests read it, and in this code only the Notify operations
 * write it. Until isInitialized is set, MayRequest refuses every kind, so initialisation has to
 * come before any load or show.
 */
#include "ads/ad_network_handler.h"

#include <sstream>

#include "ads/ads_log.h"

namespace Fenwold {

void AdNetworkHandler::Write(LogLevel level, const std::string& text) const {
    AdsLog(level, LogTag(), text);
}

// Returns a reference so that the Notify operations can assign through it. Reward breaks out of
// the switch and is answered after it, which gives every path a return value.
AdState& AdNetworkHandler::State(AdKind kind) {
    switch (kind) {
        case AdKind::Banner:
            return BannerAdState;
        case AdKind::Interstitial:
            return InterstitialAdState;
        case AdKind::Reward:
            break;
    }
    return RewardAdState;
}

AdState AdNetworkHandler::StateOf(AdKind kind) const {
    switch (kind) {
        case AdKind::Banner:
            return BannerAdState;
        case AdKind::Interstitial:
            return InterstitialAdState;
        case AdKind::Reward:
            break;
    }
    return RewardAdState;
}

bool AdNetworkHandler::IsKindEnabled(AdKind kind) const {
    switch (kind) {
        case AdKind::Banner:
            return bannerAdsEnabled;
        case AdKind::Interstitial:
            return interstitialAdsEnabled;
        case AdKind::Reward:
            break;
    }
    return rewardAdsEnabled;
}

void AdNetworkHandler::SetKindEnabled(AdKind kind, bool enabled) {
    switch (kind) {
        case AdKind::Banner:
            bannerAdsEnabled = enabled;
            return;
        case AdKind::Interstitial:
            interstitialAdsEnabled = enabled;
            return;
        case AdKind::Reward:
            rewardAdsEnabled = enabled;
            return;
    }
}

// Pointers to this handler's own events, so that one Notify body serves all kinds. The order must
// follow the fields of KindEvents: loading, loaded, failedToLoad, showing, shown, closed. The
// fourth is null for banners, and NotifyShowing tests it before use.
AdNetworkHandler::KindEvents AdNetworkHandler::Events(AdKind kind) {
    switch (kind) {
        case AdKind::Banner:
            return {&OnBannerAdLoading, &OnBannerAdLoaded, &OnBannerAdFailedToLoad, nullptr,
                    &OnBannerAdShown,   &OnBannerAdHidden};
        case AdKind::Interstitial:
            return {&OnInterstitialAdLoading,      &OnInterstitialAdLoaded,
                    &OnInterstitialAdFailedToLoad, &OnInterstitialAdShowing,
                    &OnInterstitialAdShown,        &OnInterstitialAdClosed};
        case AdKind::Reward:
            break;
    }
    return {&OnRewardAdLoading, &OnRewardAdLoaded, &OnRewardAdFailedToLoad,
            &OnRewardAdShowing, &OnRewardAdShown,  &OnRewardAdClosed};
}

// The flag is not set here: until something else sets isInitialized, another call runs the hook
// again.
void AdNetworkHandler::Initialize() {
    if (adsRemoved || isInitialized) return;
    DoInitialize();
}

// The status is stored even before initialisation, when the hook does not run, so DoInitialize can
// still read it from consentStatus.
void AdNetworkHandler::SetConsentStatus(ConsentType status) {
    if (status == consentStatus) return;
    consentStatus = status;
    if (isInitialized && !disabled) ConsentStatusUpdated();
}

// Both flags are set before the hook runs, so whatever DoAdsRemoved triggers already finds Removed
// true for banners and interstitials, and for reward ads unless they are kept.
void AdNetworkHandler::AdsRemoved(bool dontRemoveRewardAds) {
    adsRemoved = true;
    rewardAdsKept = dontRemoveRewardAds;
    DoAdsRemoved(dontRemoveRewardAds);
}

bool AdNetworkHandler::MayRequest(AdKind kind, const std::string& action) const {
    const std::string start = "Cannot " + action + " " + KindWord(kind) + " ad, ";
    if (!isInitialized) {
        Write(LogLevel::Error, start + "network handler has not been initialized");
        return false;
    }
    if (!IsKindEnabled(kind)) {
        Write(LogLevel::Error,
              start + KindWord(kind) + " ads have not been selected for this ad network");
        return false;
    }
    return true;
}

// Preload's answer is dropped, so a refused banner load shows only in the log, or not at all when
// ads are removed or the handler is disabled.
void AdNetworkHandler::LoadBannerAd() { Preload(AdKind::Banner); }

// Unlike the full-screen kinds, the banner's AdState is not checked, so DoShowBannerAd can be
// called when no banner is loaded or one is already visible.
void AdNetworkHandler::ShowBannerAd() {
    if (Removed(AdKind::Banner) || disabled) return;
    Write(LogLevel::Info, "Showing banner ad");
    if (MayRequest(AdKind::Banner, "show")) DoShowBannerAd();
}

void AdNetworkHandler::HideBannerAd() {
    if (Removed(AdKind::Banner) || disabled) return;
    if (MayRequest(AdKind::Banner, "hide")) DoHideBannerAd();
}

bool AdNetworkHandler::LoadInterstitialAd() { return Preload(AdKind::Interstitial); }
bool AdNetworkHandler::ShowInterstitialAd() { return ShowFullScreen(AdKind::Interstitial); }
bool AdNetworkHandler::LoadRewardAd() { return Preload(AdKind::Reward); }
bool AdNetworkHandler::ShowRewardAd() { return ShowFullScreen(AdKind::Reward); }

// True means that the load hook was called, not that an advertisement arrived. A removed kind or
// disabled handler is refused silently, the other refusals are logged. The state does not change
// here: it leaves None when the derived handler calls NotifyLoading, and until then a second
// request passes too.
bool AdNetworkHandler::Preload(AdKind kind) {
    if (Removed(kind) || disabled) return false;
    if (!MayRequest(kind, "pre-load")) return false;
    if (State(kind) != AdState::None) {
        Write(LogLevel::Info,
              KindTitle(kind) +
                  " ad will not be pre-loaded because the AdState is not None, AdState: " +
                  ToString(State(kind)));
        return false;
    }
    switch (kind) {
        case AdKind::Banner:
            DoLoadBannerAd();
            break;
        case AdKind::Interstitial:
            DoLoadInterstitialAd();
            break;
        case AdKind::Reward:
            DoLoadRewardAd();
            break;
    }
    return true;
}

// True only when a loaded advertisement was handed to its show hook. With state None a load is
// started but the answer is still false, so the caller has to ask again once it has loaded.
bool AdNetworkHandler::ShowFullScreen(AdKind kind) {
    if (Removed(kind) || disabled) return false;
    const std::string title = KindTitle(kind);
    Write(LogLevel::Info, "Showing " + KindWord(kind) + " ad");
    if (!MayRequest(kind, "show")) return false;
    // Only one full-screen advertisement may be up at a time: an interstitial request is refused
    // while the reward ad is Showing or Shown, and the reverse.
    const AdKind other = kind == AdKind::Reward ? AdKind::Interstitial : AdKind::Reward;
    if (State(other) == AdState::Showing || State(other) == AdState::Shown) {
        Write(LogLevel::Info,
              title + " ad will not show because the " + KindWord(other) + " ad is showing");
        return false;
    }
    const std::string noAd =
        title + " ad will not show because there is no loaded " + KindWord(kind) + " ad to show, ";
    switch (State(kind)) {
        case AdState::None:
            Write(LogLevel::Info, noAd + "loading one now");
            // The hook is called directly, since the checks Preload would make have already
            // passed.
            if (kind == AdKind::Reward)
                DoLoadRewardAd();
            else
                DoLoadInterstitialAd();
            return false;
        case AdState::Loading:
            Write(LogLevel::Info, noAd + "the " + KindWord(kind) + " ad is currently being loaded");
            return false;
        case AdState::Loaded:
            if (kind == AdKind::Reward)
                DoShowRewardAd();
            else
                DoShowInterstitialAd();
            return true;
        case AdState::Showing:
            Write(LogLevel::Info, title + " ad is about to show");
            return false;
        case AdState::Shown:
            Write(LogLevel::Info, title + " ad is already showing");
            return false;
        case AdState::Wait:
            Write(LogLevel::Info, title + " ad will not show because the AdState is set to Wait");
            return false;
    }
    return false;
}

void AdNetworkHandler::NotifyLoading(AdKind kind) {
    if (Removed(kind)) return;
    State(kind) = AdState::Loading;
    Write(LogLevel::Info, KindTitle(kind) + " Ad loading");
    Events(kind).loading->Invoke();
}

void AdNetworkHandler::NotifyLoaded(AdKind kind) {
    if (Removed(kind)) return;
    // Set before the event, so a listener that shows the advertisement straight from it finds
    // Loaded.
    State(kind) = AdState::Loaded;
    Write(LogLevel::Info, KindTitle(kind) + " Ad loaded");
    Events(kind).loaded->Invoke();
}

void AdNetworkHandler::NotifyFailedToLoad(AdKind kind, const std::string& error) {
    if (Removed(kind)) return;
    // Back to None, the one state Preload accepts, so a listener may retry from the failure event.
    State(kind) = AdState::None;
    Write(LogLevel::Error,
          KindTitle(kind) + " Ad failed to load" + (error.empty() ? "" : ", error: " + error));
    Events(kind).failedToLoad->Invoke();
}

void AdNetworkHandler::NotifyShowing(AdKind kind) {
    Event<>* showing = Events(kind).showing;
    if (Removed(kind) || !showing) return;
    State(kind) = AdState::Showing;
    Write(LogLevel::Info, KindTitle(kind) + " Ad showing");
    showing->Invoke();
}

void AdNetworkHandler::NotifyShown(AdKind kind) {
    if (Removed(kind)) return;
    State(kind) = AdState::Shown;
    Write(LogLevel::Info, KindTitle(kind) + " Ad shown");
    Events(kind).shown->Invoke();
}

// There is no Removed check, because an advertisement may still be open when ads are removed. If
// an interstitial is Shown and AdsRemoved(true) keeps reward ads, ignoring its closing would leave
// it Shown and make ShowFullScreen refuse every later reward ad.
void AdNetworkHandler::NotifyClosed(AdKind kind) {
    // A hidden banner is still loaded; a closed full-screen advertisement is used up.
    State(kind) = kind == AdKind::Banner ? AdState::Loaded : AdState::None;
    Write(LogLevel::Info, KindTitle(kind) + (kind == AdKind::Banner ? " Ad hidden" : " Ad closed"));
    Events(kind).closed->Invoke();
}

// Changes no state; the closing is reported separately. The log uses the stream's six significant
// digits, so 1234567 is written as 1.23457e+06, while listeners get the exact amount.
void AdNetworkHandler::NotifyRewardGranted(const std::string& rewardId, double amount) {
    std::ostringstream text;
    text << "Reward Ad reward granted, rewardId: " << rewardId << ", rewardAmount: " << amount;
    Write(LogLevel::Info, text.str());
    OnRewardAdGranted.Invoke(rewardId, amount);
}

}  // namespace Fenwold
