#pragma once
// A scene for the advertisement manager's tests: a save manager on a store in memory, a
// scripted web client, the settings asset and the manager, started by the first frame.
// ScriptedHandler is a network handler that does initialise, so what the game's handlers
// never reach (loads, shows, relays) can be tested too.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/ad_network_handler.h"
#include "ads/mobile_ads_manager.h"
#include "engine/preference_store.h"
#include "engine/scene.h"
#include "engine/web_request.h"
#include "save/save_manager.h"

namespace Fenwold::testing {

inline const std::string ProbeUrl = "http://127.0.0.1:9/probe";
inline const std::string LocationUrl = "http://127.0.0.1:9/location";

// Every kind on the first network, no consent needed.
inline MobileAdsSettings EnabledSettings() {
    MobileAdsSettings s;
    s.adsEnabled = true;
    s.androidSettings = {"AppUnit", "AppUnit", "AppUnit"};
    s.appUnitConfig.android.appId = "app-test-0001";
    s.appUnitConfig.android.bannerPosition = BannerPosition::Top;
    s.internetProbeUrl = ProbeUrl;
    s.consentLocationUrl = LocationUrl;
    return s;
}

class ScriptedHandler final : public AdNetworkHandler {
public:
    std::vector<std::string> calls;
    bool initializes = true;

    std::string LogTag() const override { return "Scripted"; }
    using AdNetworkHandler::NotifyClosed;
    using AdNetworkHandler::NotifyFailedToLoad;
    using AdNetworkHandler::NotifyLoaded;
    using AdNetworkHandler::NotifyLoading;
    using AdNetworkHandler::NotifyRewardGranted;
    using AdNetworkHandler::NotifyShowing;
    using AdNetworkHandler::NotifyShown;

protected:
    void DoInitialize() override {
        calls.push_back("DoInitialize");
        isInitialized = initializes;
    }
    void DoLoadBannerAd() override { calls.push_back("DoLoadBannerAd"); }
    void DoShowBannerAd() override { calls.push_back("DoShowBannerAd"); }
    void DoHideBannerAd() override { calls.push_back("DoHideBannerAd"); }
    void DoLoadInterstitialAd() override { calls.push_back("DoLoadInterstitialAd"); }
    void DoShowInterstitialAd() override { calls.push_back("DoShowInterstitialAd"); }
    void DoLoadRewardAd() override { calls.push_back("DoLoadRewardAd"); }
    void DoShowRewardAd() override { calls.push_back("DoShowRewardAd"); }
    void DoAdsRemoved(bool keepReward) override {
        calls.push_back(keepReward ? "DoAdsRemoved(true)" : "DoAdsRemoved(false)");
    }
    void ConsentStatusUpdated() override { calls.push_back("ConsentStatusUpdated"); }
    float DoGetBannerHeightInPixels() override { return 50; }
    BannerPosition DoGetBannerPosition() override { return BannerPosition::TopRight; }
};

class AdsScene {
public:
    std::shared_ptr<MemoryPreferenceStore> store = std::make_shared<MemoryPreferenceStore>();
    std::shared_ptr<FakeWebClient> web = std::make_shared<FakeWebClient>();
    MobileAdsSettings settings = EnabledSettings();
    std::function<void(MobileAdsManager&)> configure;  // scene values, before the build
    std::unique_ptr<Scene> scene;
    MobileAdsManager* ads = nullptr;
    int initializedEvents = 0;

    AdsScene() { web->responses[ProbeUrl] = WebResponse::Ok("<html></html>"); }

    // Builds the scene; the first frame starts the manager.
    void Start() {
        scene.reset();
        scene = std::make_unique<Scene>();
        scene->SetService<PreferenceStore>(store);
        scene->SetService<WebClient>(web);
        scene->SetService(std::make_shared<MobileAdsSettings>(settings));
        scene->CreateObject("saves").AddComponent<SaveManager>();
        ads = &scene->CreateObject("ads").AddComponent<MobileAdsManager>();
        if (configure) configure(*ads);
        scene->FinishBuild();
        ads->OnInitialized.AddListener([this] { ++initializedEvents; });
    }
    // Start, then as many frames as the start-up takes with answers at once.
    void StartAndSettle() {
        Start();
        Frames(3);
    }
    void Frames(int n, float seconds = 0.1f) {
        for (int i = 0; i < n; ++i) scene->RunFrame(seconds);
    }
    // Runs frames of a tenth of a second for that much scene time.
    void Run(double seconds) { Frames(static_cast<int>(seconds * 10 + 0.5)); }

    // The manager makes ScriptedHandlers for every network id; `made` collects them.
    void UseScriptedHandlers(std::vector<ScriptedHandler*>& made, bool initializes = true) {
        auto previous = configure;
        configure = [previous, &made, initializes](MobileAdsManager& m) {
            if (previous) previous(m);
            m.handlerFactory = [&made, initializes](const std::string&, const MobileAdsSettings&,
                                                    std::string&) {
                auto handler = std::make_unique<ScriptedHandler>();
                handler->initializes = initializes;
                made.push_back(handler.get());
                return std::unique_ptr<AdNetworkHandler>(std::move(handler));
            };
        };
    }
    void SaveAll() { SaveManager::Instance()->Save(); }
};

}  // namespace Fenwold::testing
