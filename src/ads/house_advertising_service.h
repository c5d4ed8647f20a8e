#pragma once
// The advertising service of a desktop build: the game's own ("house") advertisements,
// with no network. Every load is answered at once, yet always through the engine's timers,
// so events arrive on the main thread in a later timer run, never inside the call that
// caused them. A house interstitial is shown by a presenter the game registers (its
// on-screen panel), which calls Dismiss() when the player closes it.

#include <memory>
#include <string>
#include <vector>

#include "ads/advertising_service.h"
#include "engine/timers.h"
#include "engine/ui/weak_ref.h"

namespace Fenwold {

class HouseInterstitial;

class HouseInterstitialPresenter : public Trackable {
public:
    // Puts the interstitial over the game; false when it cannot be shown now.
    virtual bool Present(HouseInterstitial& interstitial) = 0;
};

// Failure codes of the house service.
enum class HouseAdError { NoFill = 1, AlreadyShown = 2, NoPresenter = 3, PresenterRefused = 4 };

// What the service shares with everything it made, so later changes reach them all.
struct HouseAdContext {
    TimerQueue* timers = nullptr;
    WeakRef<HouseInterstitialPresenter> presenter;
    bool fillRequests = true;
};

class HouseBannerView final : public BannerView,
                              public std::enable_shared_from_this<HouseBannerView> {
public:
    HouseBannerView(std::shared_ptr<HouseAdContext> context, std::string unitId, AdSize bannerSize,
                    AdPosition where);

    void LoadAd(const AdRequest& request) override;
    void Show() override;
    void Destroy() override;

    // What the banner strip on screen needs.
    bool IsLoaded() const { return loaded; }
    bool IsVisible() const { return visible; }
    bool IsDestroyed() const { return destroyed; }
    const std::string& AdUnitId() const { return adUnitId; }
    AdSize Size() const { return size; }
    AdPosition Position() const { return position; }
    void Click();  // the player tapped the banner

private:
    std::shared_ptr<HouseAdContext> context;
    std::string adUnitId;
    AdSize size;
    AdPosition position;
    bool loaded = false;
    bool visible = false;
    bool destroyed = false;
    bool impressionReported = false;
};

class HouseInterstitial final : public Interstitial,
                                public std::enable_shared_from_this<HouseInterstitial> {
public:
    HouseInterstitial(std::shared_ptr<HouseAdContext> context, std::string unitId);

    void Show() override;
    void Destroy() override;

    // For the presenter's panel.
    void Dismiss();  // the player closed it
    void Click();
    bool IsShowing() const { return state == State::Showing; }
    bool IsDestroyed() const { return state == State::Destroyed; }
    const std::string& AdUnitId() const { return adUnitId; }

private:
    enum class State { Ready, Showing, Finished, Destroyed };
    void FailToShow(HouseAdError code, std::string message);

    std::shared_ptr<HouseAdContext> context;
    std::string adUnitId;
    State state = State::Ready;
};

class HouseInterstitialAdLoader final
    : public InterstitialAdLoader,
      public std::enable_shared_from_this<HouseInterstitialAdLoader> {
public:
    explicit HouseInterstitialAdLoader(std::shared_ptr<HouseAdContext> shared)
        : context(std::move(shared)) {}
    void LoadAd(const AdRequestConfiguration& configuration) override;

private:
    std::shared_ptr<HouseAdContext> context;
};

class HouseAdvertisingService final : public AdvertisingService {
public:
    // The scene's timers; the service must not outlive the scene (keep it as a scene service).
    explicit HouseAdvertisingService(TimerQueue& sceneTimers);

    float pixelsPerUnit = 1;  // the screen's density

    // False: every load fails with NoFill, as when there are no house ads to give.
    void SetFillRequests(bool fill) { context->fillRequests = fill; }
    // The panel that shows interstitials; held weakly, so it may go away first.
    void SetInterstitialPresenter(HouseInterstitialPresenter* presenter) {
        context->presenter = presenter;
    }
    bool AgeRestrictedUser() const { return ageRestricted; }
    // The banners made so far that are still held by someone and not destroyed.
    std::vector<std::shared_ptr<HouseBannerView>> Banners() const;

    void SetAgeRestrictedUser(bool value) override { ageRestricted = value; }
    int ScreenPixelsToUnits(int pixels) const override;
    AdSize InlineBannerSize(int width, int maxHeight) const override;
    std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                 AdPosition position) override;
    std::shared_ptr<InterstitialAdLoader> CreateInterstitialAdLoader() override;

private:
    std::shared_ptr<HouseAdContext> context;
    bool ageRestricted = false;
    std::vector<std::weak_ptr<HouseBannerView>> banners;
};

}  // namespace Fenwold
