#pragma once
// The framework's general advertisement manager: reads the advertisement settings, waits
// for an internet connection, settles the user's consent (asking only where the settings
// require it), makes one network handler per network chosen for banners, interstitials and
// reward advertisements, and offers load and show requests with callbacks and events.
// It remembers whether advertisements were removed and the consent given
// ("mobile_ads_manager").
//
// The handlers of this game have no network behind them, so every load and show request is
// refused; the advertisements the player sees come from the placements.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "ads/ad_network_handler.h"
#include "ads/ad_network_handlers.h"
#include "ads/ad_types.h"
#include "ads/mobile_ads_settings.h"
#include "engine/timers.h"
#include "engine/ui/event.h"
#include "game/interstitial_ad_api.h"
#include "save/saveable_manager.h"

namespace Fenwold {

struct WebResponse;

// The game manager asks it for an interstitial between games through InterstitialAdApi.
class MobileAdsManager : public SaveableManager<MobileAdsManager>,
                         public Sudoku::InterstitialAdApi {
public:
    static constexpr const char* Tag = "MobileAdsManager";
    static constexpr double InternetRetrySeconds = 10;

    // Scene values.
    bool dontRemoveRewardAds = false;  // reward advertisements stay available after RemoveAds
    bool retryLoadIfFailed = false;
    float retryWaitTime = 0;  // seconds before a failed load is tried again
    bool showConsentPopup = false;
    std::string consentPopupId;
    // Makes the handler for a network id; the game's two handlers unless a scene says
    // otherwise. Answers none with the reason when the id names no network.
    std::function<std::unique_ptr<AdNetworkHandler>(const std::string& networkId,
                                                    const MobileAdsSettings&, std::string& error)>
        handlerFactory = CreateAdNetworkHandler;

    // Events, all raised on the main thread.
    Event<> OnInitialized;
    Event<> OnBannerAdLoading, OnBannerAdLoaded, OnBannerAdFailedToLoad, OnBannerAdShown,
        OnBannerAdHidden;
    Event<> OnInterstitialAdLoading, OnInterstitialAdLoaded, OnInterstitialAdFailedToLoad,
        OnInterstitialAdShowing, OnInterstitialAdShown, OnInterstitialAdClosed;
    Event<> OnRewardAdLoading, OnRewardAdLoaded, OnRewardAdFailedToLoad, OnRewardAdShowing,
        OnRewardAdShown, OnRewardAdClosed;
    Event<std::string, double> OnRewardAdGranted;  // reward id, amount
    Event<> OnAdsRemoved;

    // State.
    static bool IsInitialized();  // this is the instance and its handlers exist
    bool AreAdsEnabled() const;
    bool AreBannerAdsEnabled() const { return IsKindEnabled(AdKind::Banner); }
    bool AreInterstitialAdsEnabled() const { return IsKindEnabled(AdKind::Interstitial); }
    bool AreRewardAdsEnabled() const { return IsKindEnabled(AdKind::Reward); }
    AdState BannerAdState() const { return StateOf(AdKind::Banner); }
    AdState InterstitialAdState() const { return StateOf(AdKind::Interstitial); }
    AdState RewardAdState() const { return StateOf(AdKind::Reward); }
    ConsentType ConsentStatus() const { return consentStatus; }
    UserLocation GetUserLocation() const { return userLocation; }
    bool AdsRemoved() const { return adsRemoved; }
    const std::map<std::string, std::unique_ptr<AdNetworkHandler>>& NetworkHandlers() const {
        return networkHandlers;
    }

    // Requests; refused (false, or nothing) before initialisation and for a disabled kind.
    void LoadBannerAd();
    void ShowBannerAd();
    void HideBannerAd();
    bool LoadInterstitialAd();
    bool ShowInterstitialAd() override { return ShowInterstitialAd(nullptr); }
    // onFinished runs when the interstitial closes (kept until the next show request).
    bool ShowInterstitialAd(std::function<void()> onFinished);
    bool LoadRewardAd();
    bool ShowRewardAd() { return ShowRewardAd(nullptr, nullptr); }
    bool ShowRewardAd(std::function<void()> onClosed,
                      std::function<void(std::string, double)> onGranted);

    // Consent: 0 non-personalised, 1 personalised; any other number is refused.
    void SetConsentStatus(int consentStatus);
    void SetConsentStatus(ConsentType consentStatus);
    void RemoveAds();

    float GetBannerHeightInPixels();
    BannerPosition GetBannerPosition();

    std::string SaveId() const override { return "mobile_ads_manager"; }
    SaveRecord Save() override;
    void LoadSaveData(bool exists, const SaveNode& record) override;

protected:
    void OnCreate() override;
    void OnStart() override;  // the start-up sequence

private:
    // The settings asset, read on first use.
    const MobileAdsSettings& Settings() const;
    void Write(LogLevel level, const std::string& text) const;
    bool IsTheInstance() const;
    bool IsKindEnabled(AdKind kind) const;
    // The kind's handler when a request of it may go on; logs the kind's warning when it
    // has none.
    AdNetworkHandler* RequestHandler(AdKind kind);
    AdNetworkHandler* HandlerFor(AdKind kind) const;
    AdState StateOf(AdKind kind) const;

    // Start-up, as timed routines of the main thread.
    void ProbeInternet();
    void OnProbeAnswered(const WebResponse& response);
    void CheckLocation();
    void OnLocationAnswered(const WebResponse& response);
    // Sends a GET and hands its response to `handle` once it is in, polled once a frame.
    void Request(const std::string& url, void (MobileAdsManager::*handle)(const WebResponse&));
    bool IsConsentRequired() const;
    void InitializeAds();
    void CreateHandlers();
    void AttachRelays(AdNetworkHandler& handler, AdKind kind);
    void OnLoadFailed(AdKind kind);
    void CancelRetry(AdKind kind);
    void Load(AdKind kind);

    bool isAdsInitialized = false;
    UserLocation userLocation = UserLocation::Unknown;
    bool adsRemoved = false;
    ConsentType consentStatus = ConsentType::Unknown;
    std::map<std::string, std::unique_ptr<AdNetworkHandler>> networkHandlers;
    std::function<void()> onInterstitialAdClosedCallback;
    std::function<void()> onRewardAdClosedCallback;
    std::function<void(std::string, double)> onRewardGrantedCallback;
    TimerId retryTimers[3] = {0, 0, 0};  // by AdKind
    TimerId startupRoutine = 0;
    mutable std::optional<MobileAdsSettings> settings;
};

}  // namespace Fenwold
