#pragma once
// The base of the network handlers: one advertising network behind the advertisement
// manager. It keeps the state of each kind, answers load and show requests by the fixed
// order of checks below, and turns the network's notifications into states, log lines and
// events. A derived handler supplies the network operations (the Do... hooks) and calls the
// Notify... operations when the network reports something.

#include <string>

#include "ads/ad_types.h"
#include "engine/log.h"
#include "engine/ui/event.h"

namespace Fenwold {

class AdNetworkHandler {
public:
    virtual ~AdNetworkHandler() = default;

    bool isInitialized = false;
    bool bannerAdsEnabled = false;  // the kind was selected for this network
    bool interstitialAdsEnabled = false;
    bool rewardAdsEnabled = false;
    bool preLoadBannerAds = false;
    bool preLoadInterstitialAds = false;
    bool preLoadRewardAds = false;
    bool adsRemoved = false;
    bool rewardAdsKept = false;  // ads were removed but reward ads stay available
    bool disabled = false;
    ConsentType consentStatus = ConsentType::Unknown;
    AdState BannerAdState = AdState::None;
    AdState InterstitialAdState = AdState::None;
    AdState RewardAdState = AdState::None;

    Event<> OnBannerAdLoading, OnBannerAdLoaded, OnBannerAdFailedToLoad, OnBannerAdShown,
        OnBannerAdHidden;
    Event<> OnInterstitialAdLoading, OnInterstitialAdLoaded, OnInterstitialAdFailedToLoad,
        OnInterstitialAdShowing, OnInterstitialAdShown, OnInterstitialAdClosed;
    Event<> OnRewardAdLoading, OnRewardAdLoaded, OnRewardAdFailedToLoad, OnRewardAdShowing,
        OnRewardAdShown, OnRewardAdClosed;
    Event<std::string, double> OnRewardAdGranted;  // reward id, amount

    // Requests from the manager. Load and show answer whether the network was asked.
    void Initialize();  // once, unless the ads were removed
    void SetConsentStatus(ConsentType status);
    void LoadBannerAd();
    void ShowBannerAd();
    void HideBannerAd();
    bool LoadInterstitialAd();
    bool ShowInterstitialAd();
    bool LoadRewardAd();
    bool ShowRewardAd();
    void AdsRemoved(bool dontRemoveRewardAds);
    float GetBannerHeightInPixels() { return DoGetBannerHeightInPixels(); }
    BannerPosition GetBannerPosition() { return DoGetBannerPosition(); }

    AdState StateOf(AdKind kind) const;
    bool IsKindEnabled(AdKind kind) const;
    void SetKindEnabled(AdKind kind, bool enabled);

    virtual std::string LogTag() const = 0;

protected:
    virtual void DoInitialize() = 0;
    virtual void DoLoadBannerAd() {}
    virtual void DoShowBannerAd() {}
    virtual void DoHideBannerAd() {}
    virtual void DoLoadInterstitialAd() {}
    virtual void DoShowInterstitialAd() {}
    virtual void DoLoadRewardAd() {}
    virtual void DoShowRewardAd() {}
    virtual void DoAdsRemoved(bool /*dontRemoveRewardAds*/) {}
    virtual void ConsentStatusUpdated() {}
    virtual float DoGetBannerHeightInPixels() { return 0; }
    virtual BannerPosition DoGetBannerPosition() = 0;

    // What the network reports; each sets the kind's state, logs and raises the event.
    // Ignored once the kind's advertisements are removed, except closings and grants.
    void NotifyLoading(AdKind kind);
    void NotifyLoaded(AdKind kind);
    void NotifyFailedToLoad(AdKind kind, const std::string& error = {});
    void NotifyShowing(AdKind kind);  // interstitial and reward
    void NotifyShown(AdKind kind);
    void NotifyClosed(AdKind kind);  // a banner is hidden, the others closed
    void NotifyRewardGranted(const std::string& rewardId, double amount);

    void Write(LogLevel level, const std::string& text) const;

private:
    // The checks every request of a kind makes first; false when it is refused.
    bool MayRequest(AdKind kind, const std::string& action) const;
    bool Removed(AdKind kind) const {
        return adsRemoved && !(kind == AdKind::Reward && rewardAdsKept);
    }
    bool Preload(AdKind kind);
    bool ShowFullScreen(AdKind kind);
    AdState& State(AdKind kind);
    struct KindEvents {
        Event<>* loading;
        Event<>* loaded;
        Event<>* failedToLoad;
        Event<>* showing;  // none for banners
        Event<>* shown;
        Event<>* closed;  // hidden, for banners
    };
    KindEvents Events(AdKind kind);
};

}  // namespace Fenwold
