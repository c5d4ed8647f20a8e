#pragma once
// The outside advertising service as the placements use it: a banner view and an
// interstitial loader with the interstitials it delivers. Handlers are lists of callbacks;
// attaching the same handler twice makes it run twice. Every event is raised on the main
// thread. A service is registered on the scene (Scene::SetService<AdvertisingService>).

#include <memory>
#include <string>

#include "engine/ui/event.h"

namespace Fenwold {

struct AdFailure {
    int code = 0;
    std::string message;
};

struct ImpressionData {
    std::string rawData;  // the service's own description of the impression
};

// Density-independent units.
struct AdSize {
    int width = 0;
    int height = 0;
    bool operator==(const AdSize&) const = default;
};

enum class AdPosition { TopCenter = 0, BottomCenter = 1 };

// A banner request carries no targeting.
struct AdRequest {};

struct AdRequestConfiguration {
    std::string adUnitId;
};

class BannerView {
public:
    virtual ~BannerView() = default;

    Event<> OnAdLoaded;  // after a successful load
    Event<AdFailure> OnAdFailedToLoad;
    Event<> OnAdClicked;
    Event<ImpressionData> OnImpression;
    Event<> OnLeftApplication;
    Event<> OnReturnedToApplication;

    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;  // makes the loaded banner visible
    virtual void Destroy() = 0;
};

class Interstitial {
public:
    virtual ~Interstitial() = default;

    // After a show, exactly one of OnAdDismissed and OnAdFailedToShow follows.
    Event<> OnAdShown;
    Event<AdFailure> OnAdFailedToShow;
    Event<> OnAdDismissed;
    Event<> OnAdClicked;
    Event<ImpressionData> OnAdImpression;

    virtual void Show() = 0;  // full screen, over the game
    virtual void Destroy() = 0;
};

class InterstitialAdLoader {
public:
    virtual ~InterstitialAdLoader() = default;

    // One event per load.
    Event<std::shared_ptr<Interstitial>> OnAdLoaded;
    Event<AdFailure> OnAdFailedToLoad;

    virtual void LoadAd(const AdRequestConfiguration& configuration) = 0;
};

class AdvertisingService {
public:
    virtual ~AdvertisingService() = default;

    // Applies to every later request.
    virtual void SetAgeRestrictedUser(bool ageRestricted) = 0;
    // Whole pixels of the current screen to whole density-independent units.
    virtual int ScreenPixelsToUnits(int pixels) const = 0;
    // An adaptive banner size for that width, no taller than maxHeight (units).
    virtual AdSize InlineBannerSize(int width, int maxHeight) const = 0;
    // A banner that is not yet visible.
    virtual std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                         AdPosition position) = 0;
    virtual std::shared_ptr<InterstitialAdLoader> CreateInterstitialAdLoader() = 0;
};

}  // namespace Fenwold
