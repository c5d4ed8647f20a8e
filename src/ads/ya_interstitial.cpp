/*
 * Runs one interstitial through a cycle of load, show and reward. Creation makes the loader and
 * subscribes to it, the start of the scene asks for the first load, and what the loader delivers
 * is held for ShowInterstitial. A dismissal pays the reward, destroys the advertisement and
 * requests the next one; a failed show only pays the reward.
 */
#include "ads/ya_interstitial.h"

#include "ads/advertising_service.h"
#include "ads/ya_mistake_continue.h"
#include "ads/ya_settings.h"
#include "board/puzzle_board.h"
#include "engine/scene.h"

using namespace Fenwold;

void YaInterstitial::OnCreate() {
    AdvertisingService* service = GetScene().Service<AdvertisingService>();
    if (!service) return;
    interstitialAdLoader = service->CreateInterstitialAdLoader();
    if (!interstitialAdLoader) return;
    loaderLoaded = interstitialAdLoader->OnAdLoaded.Subscribe(
        [this](std::shared_ptr<Interstitial> delivered) { interstitial = std::move(delivered); });
    // A failed load is not retried.
    loaderFailed = interstitialAdLoader->OnAdFailedToLoad.Subscribe([](const AdFailure&) {});
}

void YaInterstitial::OnStart() { RequestInterstitial(); }

void YaInterstitial::RequestInterstitial() {
    AdvertisingService* service = GetScene().Service<AdvertisingService>();
    if (!service || !interstitialAdLoader) return;
    service->SetAgeRestrictedUser(true);
    if (interstitial) interstitial->Destroy();
    interstitialAdLoader->LoadAd({YaSettings::Of(GetScene()).interstitialAdUnitId});
}

void YaInterstitial::ShowInterstitial() {
    if (!interstitial) return;
    // The handlers stay with the advertisement, not with this call: a handler attached to a
    // shown advertisement must still run after an earlier one dropped it. They do nothing
    // once the placement is gone.
    const WeakRef<YaInterstitial> self(this);
    // Wraps a member function as a listener that takes and drops whatever arguments its event
    // passes, so one wrapper fits both the failure and the dismissal.
    auto guarded = [self](void (YaInterstitial::*handler)()) {
        return [self, handler](auto&&...) {
            if (YaInterstitial* placement = self.Get()) (placement->*handler)();
        };
    };
    interstitial->OnAdClicked.AddListener([] {});
    interstitial->OnAdShown.AddListener([] {});
    interstitial->OnAdFailedToShow.AddListener(guarded(&YaInterstitial::OnFailedToShow));
    interstitial->OnAdImpression.AddListener([](const ImpressionData&) {});
    interstitial->OnAdDismissed.AddListener(guarded(&YaInterstitial::OnDismissed));
    interstitial->Show();
}

void YaInterstitial::OnDismissed() {
    EarnReward();
    if (interstitial) interstitial->Destroy();
    // Emptied before the next request, because RequestInterstitial destroys whatever is still held
    // and would destroy this one a second time.
    interstitial.reset();
    RequestInterstitial();
}

void YaInterstitial::OnFailedToShow() { EarnReward(); }

// A pending continue wins: its true answer ends the method, so one call never earns the hint as
// well.
void YaInterstitial::EarnReward() {
    if (Lang3S)
        if (auto* glue = Lang3S->GetComponent<YaMistakeContinue>())
            if (glue->ContinueAfterMistakesIfPending()) return;
    SceneObject* boardObject = GetScene().FindByName("PuzzleBoard");
    if (!boardObject) return;
    if (auto* board = boardObject->GetComponent<Fenwold::Sudoku::PuzzleBoard>()) board->Hint();
}
