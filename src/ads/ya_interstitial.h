#pragma once
// The single interstitial placement, on the scene object "YaADS". It keeps one loaded
// advertisement ready and decides what a closed one earns: the continue after the mistake
// limit when that is pending, otherwise a hint on the selected cell. An advertisement that
// cannot be shown earns the same, but stays held and no new one is requested.
//
// Loading: none held until the loader delivers one; a failed load is not retried, so every
// show request does nothing until the scene starts again.

#include <memory>

#include "ads/ya_interstitial_placement.h"
#include "engine/component.h"
#include "engine/ui/event.h"
#include "engine/ui/weak_ref.h"

namespace Fenwold {
class Interstitial;
class InterstitialAdLoader;
class SceneObject;
}  // namespace Fenwold

class YaInterstitial final : public Fenwold::Component,
                             public Fenwold::Trackable,
                             public Fenwold::Sudoku::InterstitialPlacement {
public:
    // The object carrying Lang3SG (found there as YaMistakeContinue); set with the scene.
    Fenwold::SceneObject* Lang3S = nullptr;

    std::shared_ptr<Fenwold::InterstitialAdLoader> interstitialAdLoader;  // made on creation
    std::shared_ptr<Fenwold::Interstitial> interstitial;  // the advertisement ready to show

    // Loads the next advertisement; one still held is destroyed first.
    void RequestInterstitial();
    // Shows the held advertisement; without one nothing is shown, queued or reported. Each
    // call attaches the handlers to it again, so after a failed show a second request makes
    // every later event of that advertisement run its handler twice.
    void ShowInterstitial() override;

protected:
    // Needs the scene's AdvertisingService; without one the placement does nothing.
    void OnCreate() override;
    void OnStart() override;

private:
    void OnDismissed();
    void OnFailedToShow();
    // The mistake-limit continue when pending, otherwise a hint on the selected cell.
    void EarnReward();

    Fenwold::Subscription loaderLoaded;  // end with the component
    Fenwold::Subscription loaderFailed;
};
