/*
 * Advertising is started in steps and then passed on to one handler per ad network. OnStart probes
 * the internet, asks for the user's location if consent depends on it, and ends in InitializeAds,
 * which stops while a required consent is missing; SetConsentStatus enters there again. Once
 * initialised, load and show calls go through RequestHandler to the network's handler, whose
 * events come back through relays to the manager's own. Failed loads can be retried by one timer
 * per kind. The removal of ads and the consent status are saved, and both decide what may run.
 */
#include "ads/mobile_ads_manager.h"

#include <nlohmann/json.hpp>

#include "ads/ads_log.h"
#include "engine/scene.h"
#include "engine/web_request.h"
#include "ui/popup_manager.h"

namespace Fenwold {

namespace {

// The order in which CreateHandlers goes through the kinds; a kind left out of this list gets no
// handler.
constexpr AdKind AllKinds[] = {AdKind::Banner, AdKind::Interstitial, AdKind::Reward};

// The enumerator's value is the slot in retryTimers, so the kinds must stay numbered from zero
// within that array's size.
size_t Index(AdKind kind) { return static_cast<size_t>(kind); }

// The consent-location answer: {"is_request_in_eea_or_unknown": true or false}.
bool ParseLocation(const std::string& body, UserLocation& location) {
    // The last argument turns exceptions off, so malformed text comes back as a discarded value to
    // test for.
    const auto json = nlohmann::json::parse(body, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return false;
    const auto it = json.find("is_request_in_eea_or_unknown");
    // Only a real JSON boolean counts: the string "true" is refused, and the caller's location is
    // left as it was.
    if (it == json.end() || !it->is_boolean()) return false;
    location = it->get<bool>() ? UserLocation::InEEA : UserLocation::NotInEEA;
    return true;
}

}  // namespace

void MobileAdsManager::Write(LogLevel level, const std::string& text) const {
    AdsLog(level, Tag, text);
}

const MobileAdsSettings& MobileAdsManager::Settings() const {
    // Fetched through the scene on first use and kept, so later calls skip the lookup.
    if (!settings) settings = MobileAdsSettings::Get(GetScene());
    return *settings;
}

bool MobileAdsManager::IsTheInstance() const { return Exists() && Instance() == this; }

bool MobileAdsManager::IsInitialized() { return Exists() && Instance()->isAdsInitialized; }

bool MobileAdsManager::AreAdsEnabled() const { return Settings().adsEnabled; }

bool MobileAdsManager::IsKindEnabled(AdKind kind) const {
    if (!AreAdsEnabled() || Settings().PlatformIds().For(kind) == NoAdNetworkId) return false;
    // After a removal with dontRemoveRewardAds set, a reward kind stays enabled while banners and
    // interstitials do not.
    return !adsRemoved || (kind == AdKind::Reward && dontRemoveRewardAds);
}

AdNetworkHandler* MobileAdsManager::HandlerFor(AdKind kind) const {
    // Handlers are keyed by network id and not by kind, so two kinds with the same id find the
    // same handler.
    const auto it = networkHandlers.find(Settings().PlatformIds().For(kind));
    return it == networkHandlers.end() ? nullptr : it->second.get();
}

AdState MobileAdsManager::StateOf(AdKind kind) const {
    const AdNetworkHandler* handler = HandlerFor(kind);
    return handler ? handler->StateOf(kind) : AdState::None;
}

void MobileAdsManager::OnCreate() {
    SaveableManager<MobileAdsManager>::OnCreate();
    InitSave();
}

void MobileAdsManager::OnStart() {
    // A second manager that is not the instance stops here, so only one goes through the start-up.
    if (!IsTheInstance() || isAdsInitialized) return;
    // If reward ads outlive the removal, the start-up goes on and CreateHandlers leaves out the
    // other kinds.
    if (adsRemoved && !dontRemoveRewardAds) {
        Write(LogLevel::Info, "Ads have been removed, ads will not be initialized or requested");
        return;
    }
    if (!AreAdsEnabled()) {
        Write(LogLevel::Info,
              "Ads are not enabled in settings, ads will not be initialized or requested");
        return;
    }
    Write(LogLevel::Info, "Waiting for internet connection...");
    ProbeInternet();
}

void MobileAdsManager::Request(const std::string& url,
                               void (MobileAdsManager::*handle)(const WebResponse&)) {
    WebClient* client = GetScene().Service<WebClient>();
    // Without a web client the handler is called at once, inside this call, with a network error.
    // The probe then tries again after its usual wait, and the location check ends as unknown.
    if (!client) {
        (this->*handle)(WebResponse::NetworkError("There is no web client"));
        return;
    }
    // Shared with both steps of the routine, so the request lives until its answer has been
    // handled.
    std::shared_ptr<WebRequest> request = client->Get(url);
    Routine answer;
    answer.WaitUntil([request] { return request->IsDone(); }).Then([this, request, handle] {
        // Cleared before the handler runs, because the handler may start the next step and store
        // that one's id here; clearing afterwards would lose it.
        startupRoutine = 0;
        (this->*handle)(request->Response());
    });
    startupRoutine = GetScene().Timers().Start(this, std::move(answer));
}

void MobileAdsManager::ProbeInternet() {
    Request(Settings().internetProbeUrl, &MobileAdsManager::OnProbeAnswered);
}

void MobileAdsManager::OnProbeAnswered(const WebResponse& response) {
    if (isAdsInitialized) return;  // consent given meanwhile has initialised already
    // Any answer from a server, even an error status, shows the internet is there.
    if (response.networkError) {
        Write(LogLevel::Error, "Network error: " + response.error);
        // The wait shares startupRoutine with the requests, so InitializeAds can cancel whichever
        // of them is pending.
        startupRoutine = GetScene().Timers().After(this, InternetRetrySeconds, [this] {
            startupRoutine = 0;
            ProbeInternet();
        });
        return;
    }
    // A consent already given or refused makes the location irrelevant, as InitializeAds goes
    // ahead with either answer.
    if (consentStatus == ConsentType::Unknown &&
        Settings().consentSetting == ConsentSetting::RequireOnlyInEEA) {
        Write(LogLevel::Info,
              "User consent is unknown and the consent setting is \"require only in EEA\", "
              "checking is "
              "user is in EEA now...");
        CheckLocation();
        return;
    }
    InitializeAds();
}

void MobileAdsManager::CheckLocation() {
    Request(Settings().consentLocationUrl, &MobileAdsManager::OnLocationAnswered);
}

void MobileAdsManager::OnLocationAnswered(const WebResponse& response) {
    // Set first, so a failed request or an unreadable answer leaves Unknown. The check is not
    // repeated; InitializeAds runs regardless and treats Unknown like a user in the EEA.
    userLocation = UserLocation::Unknown;
    if (response.networkError || response.IsErrorStatus()) {
        Write(LogLevel::Error,
              "Error when checking users location, error: " + response.ErrorText());
    } else if (!ParseLocation(response.body, userLocation)) {
        Write(LogLevel::Error, "Could not parse response, invalid or unexpected format");
    }
    Write(LogLevel::Info, "User location: " + ToString(userLocation));
    InitializeAds();
}

bool MobileAdsManager::IsConsentRequired() const {
    switch (Settings().consentSetting) {
        case ConsentSetting::NotRequired:
            return false;
        case ConsentSetting::RequireAll:
            return true;
        case ConsentSetting::RequireOnlyInEEA:
            break;
    }
    // Only a confirmed place outside the EEA lifts the requirement; InEEA and Unknown both need
    // consent.
    return userLocation != UserLocation::NotInEEA;
}

void MobileAdsManager::InitializeAds() {
    if (isAdsInitialized) return;  // OnInitialized is raised once
    if (IsConsentRequired()) {
        if (consentStatus == ConsentType::Unknown) {
            Write(LogLevel::Info,
                  "Consent is required and has not been given, ads will not be initialized or "
                  "requested");
            // The popup is shown only if the scene holds a popup manager. Whether or not it
            // appears, a later SetConsentStatus call is what resumes the initialisation.
            if (showConsentPopup && GetScene().FindComponent<PopupManager>())
                PopupManager::Instance()->Show(consentPopupId);
            return;
        }
        Write(LogLevel::Info, "Consent type is set to: " + ToString(consentStatus));
    }
    GetScene().Timers().Cancel(startupRoutine);  // no more waiting for the internet
    startupRoutine = 0;
    CreateHandlers();
    // Set before the event, because RequestHandler returns null until then and a listener may want
    // to load an ad straight away.
    isAdsInitialized = true;
    OnInitialized.Invoke();
}

// Works in two passes. The first makes the handlers and wires every enabled kind, the second
// initialises them, so a handler shared by several kinds knows all of them beforehand and is
// initialised once. With banner and interstitial on network "a" and reward on "b", two handlers
// are made and three sets of relays attached.
void MobileAdsManager::CreateHandlers() {
    networkHandlers.clear();
    for (AdKind kind : AllKinds) {
        if (!IsKindEnabled(kind)) continue;
        const std::string& id = Settings().PlatformIds().For(kind);
        auto it = networkHandlers.find(id);
        if (it == networkHandlers.end()) {
            std::string error = "Unknown ad network id: " + id;
            std::unique_ptr<AdNetworkHandler> made =
                handlerFactory ? handlerFactory(id, Settings(), error) : nullptr;
            // One failure does not stop the other kinds. A kind that fails has no entry in the
            // map, so its later requests find no handler.
            if (!made) {
                Write(LogLevel::Error,
                      "Could not create " + KindWord(kind) + " AdNetworkHandler: " + error);
                continue;
            }
            it = networkHandlers.emplace(id, std::move(made)).first;
        }
        it->second->SetKindEnabled(kind, true);
        AttachRelays(*it->second, kind);
    }
    for (auto& [id, handler] : networkHandlers) {
        // The consent status goes in before Initialize, so a handler has it from its very start.
        handler->SetConsentStatus(consentStatus);
        handler->Initialize();
    }
}

// Only the kind's own events are relayed, so a handler serving several kinds raises each
// manager event once.
void MobileAdsManager::AttachRelays(AdNetworkHandler& h, AdKind kind) {
    // The listener refers to the manager's event itself and not to a copy, so it also reaches
    // those who subscribe after the relays are attached.
    const auto relay = [](Event<>& from, Event<>& to) { from.AddListener([&to] { to.Invoke(); }); };
    switch (kind) {
        case AdKind::Banner:
            relay(h.OnBannerAdLoading, OnBannerAdLoading);
            relay(h.OnBannerAdLoaded, OnBannerAdLoaded);
            h.OnBannerAdFailedToLoad.AddListener([this] {
                // The retry is booked before the event goes out, so a listener that calls
                // LoadBannerAd itself cancels it and no second load follows. The other two kinds
                // keep the same order.
                OnLoadFailed(AdKind::Banner);
                OnBannerAdFailedToLoad.Invoke();
            });
            relay(h.OnBannerAdShown, OnBannerAdShown);
            relay(h.OnBannerAdHidden, OnBannerAdHidden);
            return;
        case AdKind::Interstitial:
            relay(h.OnInterstitialAdLoading, OnInterstitialAdLoading);
            relay(h.OnInterstitialAdLoaded, OnInterstitialAdLoaded);
            h.OnInterstitialAdFailedToLoad.AddListener([this] {
                OnLoadFailed(AdKind::Interstitial);
                OnInterstitialAdFailedToLoad.Invoke();
            });
            relay(h.OnInterstitialAdShowing, OnInterstitialAdShowing);
            relay(h.OnInterstitialAdShown, OnInterstitialAdShown);
            h.OnInterstitialAdClosed.AddListener([this] {
                // The caller's own callback runs before the general event, and it stays stored
                // until the next ShowInterstitialAd replaces it.
                if (onInterstitialAdClosedCallback) onInterstitialAdClosedCallback();
                OnInterstitialAdClosed.Invoke();
            });
            return;
        case AdKind::Reward:
            relay(h.OnRewardAdLoading, OnRewardAdLoading);
            relay(h.OnRewardAdLoaded, OnRewardAdLoaded);
            h.OnRewardAdFailedToLoad.AddListener([this] {
                OnLoadFailed(AdKind::Reward);
                OnRewardAdFailedToLoad.Invoke();
            });
            relay(h.OnRewardAdShowing, OnRewardAdShowing);
            relay(h.OnRewardAdShown, OnRewardAdShown);
            h.OnRewardAdClosed.AddListener([this] {
                if (onRewardAdClosedCallback) onRewardAdClosedCallback();
                OnRewardAdClosed.Invoke();
            });
            h.OnRewardAdGranted.AddListener([this](const std::string& rewardId, double amount) {
                if (onRewardGrantedCallback) onRewardGrantedCallback(rewardId, amount);
                OnRewardAdGranted.Invoke(rewardId, amount);
            });
            return;
    }
}

void MobileAdsManager::OnLoadFailed(AdKind kind) {
    if (!retryLoadIfFailed) return;
    // Keeps at most one retry pending per kind, however many failures arrive.
    CancelRetry(kind);
    retryTimers[Index(kind)] = GetScene().Timers().After(this, retryWaitTime, [this, kind] {
        retryTimers[Index(kind)] = 0;
        // By now the kind may be loading or loaded through another call, so only a state of None
        // is loaded again. If that load fails too, the failure event books the next retry, and so
        // on every retryWaitTime.
        if (StateOf(kind) == AdState::None) Load(kind);
    });
}

void MobileAdsManager::CancelRetry(AdKind kind) {
    // A reference into the array, so the zero below clears the stored id itself.
    TimerId& timer = retryTimers[Index(kind)];
    if (timer != 0) GetScene().Timers().Cancel(timer);
    timer = 0;
}

void MobileAdsManager::Load(AdKind kind) {
    switch (kind) {
        case AdKind::Banner:
            LoadBannerAd();
            return;
        case AdKind::Interstitial:
            LoadInterstitialAd();
            return;
        case AdKind::Reward:
            LoadRewardAd();
            return;
    }
}

AdNetworkHandler* MobileAdsManager::RequestHandler(AdKind kind) {
    // The common gate for loading and showing: before initialisation, or for a kind switched off
    // or removed, it returns null without a word. The warning is therefore left for an enabled
    // kind whose handler could not be made.
    if (!isAdsInitialized || !IsKindEnabled(kind)) return nullptr;
    AdNetworkHandler* handler = HandlerFor(kind);
    if (!handler) Write(LogLevel::Warning, KindTitle(kind) + " ads are not enabled");
    return handler;
}

void MobileAdsManager::LoadBannerAd() {
    // A load asked for now takes the place of a waiting retry, and this happens even if the
    // request is then turned away.
    CancelRetry(AdKind::Banner);
    if (AdNetworkHandler* h = RequestHandler(AdKind::Banner)) h->LoadBannerAd();
}

void MobileAdsManager::ShowBannerAd() {
    if (AdNetworkHandler* h = RequestHandler(AdKind::Banner)) h->ShowBannerAd();
}

void MobileAdsManager::HideBannerAd() {
    if (AdNetworkHandler* h = RequestHandler(AdKind::Banner)) h->HideBannerAd();
}

bool MobileAdsManager::LoadInterstitialAd() {
    CancelRetry(AdKind::Interstitial);
    AdNetworkHandler* h = RequestHandler(AdKind::Interstitial);
    return h && h->LoadInterstitialAd();
}

bool MobileAdsManager::ShowInterstitialAd(std::function<void()> onFinished) {
    AdNetworkHandler* h = RequestHandler(AdKind::Interstitial);
    // With no handler, onFinished is dropped without being called, so the caller must go by the
    // false result.
    if (!h) return false;
    // Stored before the ad is shown, so it is in place however soon the closing event arrives.
    onInterstitialAdClosedCallback = std::move(onFinished);
    return h->ShowInterstitialAd();
}

bool MobileAdsManager::LoadRewardAd() {
    CancelRetry(AdKind::Reward);
    AdNetworkHandler* h = RequestHandler(AdKind::Reward);
    return h && h->LoadRewardAd();
}

bool MobileAdsManager::ShowRewardAd(std::function<void()> onClosed,
                                    std::function<void(std::string, double)> onGranted) {
    AdNetworkHandler* h = RequestHandler(AdKind::Reward);
    if (!h) return false;
    // Both callbacks are replaced together, so a new showing never reports to the previous caller.
    onRewardAdClosedCallback = std::move(onClosed);
    onRewardGrantedCallback = std::move(onGranted);
    return h->ShowRewardAd();
}

void MobileAdsManager::SetConsentStatus(int status) {
    // These numbers are not those of ConsentType: 0 means NonPersonalized here, while the save
    // record holds that choice as 2.
    switch (status) {
        case 0:
            SetConsentStatus(ConsentType::NonPersonalized);
            return;
        case 1:
            SetConsentStatus(ConsentType::Personalized);
            return;
        default:
            Write(LogLevel::Error, "Invalid constent status: " + std::to_string(status) +
                                       ". Must be either 0 (non-personalized) or 1 (personalized)");
    }
}

void MobileAdsManager::SetConsentStatus(ConsentType status) {
    Write(LogLevel::Info, "Setting consent status to: " + ToString(status));
    consentStatus = status;
    RecordChanged();
    // Before initialisation, InitializeAds takes over and CreateHandlers passes the status on.
    // Afterwards the existing handlers are told directly, so both cases reach them.
    if (!isAdsInitialized) {
        InitializeAds();
        return;
    }
    for (auto& [id, handler] : networkHandlers) handler->SetConsentStatus(status);
}

void MobileAdsManager::RemoveAds() {
    if (adsRemoved) {
        Write(LogLevel::Info, "RemoveAds: Ads already removed");
        return;
    }
    Write(LogLevel::Info, "Removing ads");
    // Set before the handlers and listeners are told, so any request they make already meets the
    // new rule in IsKindEnabled. A retry still pending for a removed kind fires later, but
    // RequestHandler turns it away.
    adsRemoved = true;
    RecordChanged();
    for (auto& [id, handler] : networkHandlers)
        if (handler->isInitialized && !handler->disabled) handler->AdsRemoved(dontRemoveRewardAds);
    OnAdsRemoved.Invoke();
}

float MobileAdsManager::GetBannerHeightInPixels() {
    AdNetworkHandler* h = HandlerFor(AdKind::Banner);
    // Zero stands for no usable banner: no handler, one not yet initialised, or one disabled.
    return h && h->isInitialized && !h->disabled ? h->GetBannerHeightInPixels() : 0;
}

BannerPosition MobileAdsManager::GetBannerPosition() {
    AdNetworkHandler* h = HandlerFor(AdKind::Banner);
    return h ? h->GetBannerPosition() : BannerPosition::Bottom;
}

SaveRecord MobileAdsManager::Save() {
    SaveRecord record;
    record.Set("ads_removed", adsRemoved)
        .Set("consent_status", static_cast<std::int32_t>(consentStatus));
    return record;
}

void MobileAdsManager::LoadSaveData(bool exists, const SaveNode& record) {
    // Both fields are reset first, so loading a missing record also wipes what an earlier load or
    // call had set.
    adsRemoved = false;
    consentStatus = ConsentType::Unknown;
    if (!exists) return;
    adsRemoved = record["ads_removed"].AsBool();
    const std::int32_t consent = record["consent_status"].AsInt();
    // A stored number outside the three keeps the removal and asks for consent again.
    if (consent < 0 || consent > static_cast<std::int32_t>(ConsentType::NonPersonalized)) {
        Write(LogLevel::Error, "The saved consent status " + std::to_string(consent) +
                                   " is not 0, 1 or 2; consent is taken as unknown");
        return;
    }
    consentStatus = static_cast<ConsentType>(consent);
}

}  // namespace Fenwold
