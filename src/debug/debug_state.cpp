/*
 * Turns the scene's advertisement and analytics state into label and value lines. AdsState passes
 * one Lines through three section builders, so their call order is the order on screen;
 * AnalyticsState fills a Lines of its own. Components are looked up again on each call and nothing
 * is kept between calls. Casts to the house and local types reach details that are printed just
 * for those types.
 */
#include "debug/debug_state.h"

#include <cmath>

#include "ads/ad_types.h"
#include "ads/analytics_service.h"
#include "ads/house_advertising_service.h"
#include "ads/local_analytics_service.h"
#include "ads/mobile_ads_manager.h"
#include "ads/ya_banner.h"
#include "ads/ya_interstitial.h"
#include "ads/ya_metrica.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "glue/lang3sg.h"

namespace Fenwold {

namespace {

std::string YesNo(bool value) { return value ? "yes" : "no"; }

// Collects lines in call order; a heading gets an empty value and its flag set.
struct Lines {
    std::vector<StateLine> out;
    void Heading(std::string text) { out.push_back({std::move(text), {}, true}); }
    void Add(std::string label, std::string value) {
        out.push_back({std::move(label), std::move(value), false});
    }
};

void ManagerState(const Scene& scene, Lines& lines) {
    lines.Heading("Advertisement manager");
    const MobileAdsManager* ads = scene.FindComponent<MobileAdsManager>(true);
    if (!ads) {
        lines.Add("present", "no");
        return;
    }
    lines.Add("initialised", YesNo(MobileAdsManager::IsInitialized()));
    lines.Add("ads enabled in settings", YesNo(ads->AreAdsEnabled()));
    lines.Add("ads removed", YesNo(ads->AdsRemoved()));
    lines.Add("consent", ToString(ads->ConsentStatus()));
    lines.Add("location", ToString(ads->GetUserLocation()));
    // Reward is the fall-through of both conditional chains below, so a further kind put in this
    // list would show the reward values until it gets a branch of its own.
    for (AdKind kind : {AdKind::Banner, AdKind::Interstitial, AdKind::Reward}) {
        const bool enabled = kind == AdKind::Banner         ? ads->AreBannerAdsEnabled()
                             : kind == AdKind::Interstitial ? ads->AreInterstitialAdsEnabled()
                                                            : ads->AreRewardAdsEnabled();
        const AdState state = kind == AdKind::Banner         ? ads->BannerAdState()
                              : kind == AdKind::Interstitial ? ads->InterstitialAdState()
                                                             : ads->RewardAdState();
        lines.Add(KindTitle(kind), (enabled ? "enabled, " : "disabled, ") + ToString(state));
    }
    // The loop below writes nothing for an empty collection, so the empty case gets its own line.
    if (ads->NetworkHandlers().empty()) lines.Add("network handlers", "none");
    // The std::string around the first literal is needed, since two plain literals cannot be
    // joined with +.
    for (const auto& [id, handler] : ads->NetworkHandlers())
        lines.Add("handler " + id,
                  std::string(handler->isInitialized ? "initialised" : "not initialised") +
                      ", consent " + ToString(handler->consentStatus) +
                      (handler->adsRemoved ? ", removed" : ""));
}

void BannerState(const Scene& scene, Lines& lines) {
    lines.Heading("Banner placement");
    const YaBanner* placement = scene.FindComponent<YaBanner>(true);
    if (!placement) {
        lines.Add("present", "no");
        return;
    }
    // The cast gives null both for no banner and for a view of another type; the next line tells
    // the two apart, and the details are left out in either case.
    const auto* house = dynamic_cast<const HouseBannerView*>(placement->banner.get());
    lines.Add("banner view", placement->banner ? "made" : "none");
    if (house) {
        lines.Add("loaded", YesNo(house->IsLoaded()));
        lines.Add("showing", YesNo(house->IsVisible() && !house->IsDestroyed()));
    }
}

void InterstitialState(const Scene& scene, Lines& lines) {
    lines.Heading("Interstitial placement");
    const YaInterstitial* placement = scene.FindComponent<YaInterstitial>(true);
    if (!placement) {
        lines.Add("present", "no");
    } else {
        const auto* house = dynamic_cast<const HouseInterstitial*>(placement->interstitial.get());
        // Only a house interstitial can be asked whether it was destroyed; one of another type
        // counts as loaded as long as the pointer is set.
        lines.Add("loaded", YesNo(placement->interstitial && !(house && house->IsDestroyed())));
        if (house) lines.Add("showing", YesNo(house->IsShowing()));
    }
    // Reached with or without a placement, because the hint button's state hangs on the Lang3SG
    // component and not on YaInterstitial.
    const Lang3SG* glue = scene.FindComponent<Lang3SG>(true);
    if (!glue) return;
    const Button* hint =
        glue->HintButtonCrazy ? glue->HintButtonCrazy->GetComponent<Button>() : nullptr;
    // A missing button object or Button component leaves hint null, which reads as "ready".
    const bool resting = hint && !hint->interactable;
    lines.Add("hint cool-down",
              resting ? std::to_string(glue->TimerADS) + " s left" : std::string("ready"));
    lines.Add("pending continue", YesNo(Lang3SG::ReAD == "mistake"));
    lines.Add("mistakes counted", YesNo(Lang3SG::SumMistake == 0));
    // Zero means none yet. The time is rounded to whole seconds, so 12.6 shows as "13 s after
    // start".
    lines.Add(
        "last paced interstitial",
        glue->timeAndroid > 0
            ? std::to_string(static_cast<int>(std::lround(glue->timeAndroid))) + " s after start"
            : std::string("none yet"));
}

}  // namespace

std::vector<StateLine> AdsState(const Scene& scene) {
    Lines lines;
    ManagerState(scene, lines);
    BannerState(scene, lines);
    InterstitialState(scene, lines);
    return lines.out;
}

std::vector<StateLine> AnalyticsState(const Scene& scene) {
    Lines lines;
    lines.Heading("Analytics");
    lines.Add("placement", scene.FindComponent<YaMetrica>(true) ? "present" : "none");
    const AnalyticsService* service = scene.Service<AnalyticsService>();
    // Casting a null service gives null too, so service itself is tested first to keep "none"
    // apart from "outside".
    const auto* local = dynamic_cast<const LocalAnalyticsService*>(service);
    if (!service) {
        lines.Add("service", "none");
        return lines.out;
    }
    lines.Add("service", local ? "local (nothing leaves the machine)" : "outside");
    // Activation and the event list are read through LocalAnalyticsService, so the report ends
    // here for another service.
    if (!local) return lines.out;
    lines.Add("activated", YesNo(local->IsActivated()));
    lines.Heading("Events sent");
    if (local->SentEvents().empty()) lines.Add("none", "");
    int number = 0;
    for (const std::string& event : local->SentEvents()) lines.Add(std::to_string(++number), event);
    return lines.out;
}

}  // namespace Fenwold
