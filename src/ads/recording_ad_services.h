#pragma once
// Test doubles of the advertising and analytics services that record every call, in
// order, in one shared list of texts, and let a test raise any event itself (the events
// are public). Nothing is delivered by them unless a test does it.

#include <memory>
#include <string>
#include <vector>

#include "ads/advertising_service.h"
#include "ads/analytics_service.h"

namespace Fenwold {

using CallLog = std::shared_ptr<std::vector<std::string>>;

class RecordingBannerView final : public BannerView {
public:
    explicit RecordingBannerView(CallLog log) : calls(std::move(log)) {}
    void LoadAd(const AdRequest&) override { calls->push_back("banner.LoadAd"); }
    void Show() override { calls->push_back("banner.Show"); }
    void Destroy() override { calls->push_back("banner.Destroy"); }

private:
    CallLog calls;
};

class RecordingInterstitial final : public Interstitial {
public:
    explicit RecordingInterstitial(CallLog log) : calls(std::move(log)) {}
    void Show() override { calls->push_back("interstitial.Show"); }
    void Destroy() override { calls->push_back("interstitial.Destroy"); }

private:
    CallLog calls;
};

class RecordingInterstitialAdLoader final : public InterstitialAdLoader {
public:
    explicit RecordingInterstitialAdLoader(CallLog log) : calls(std::move(log)) {}
    void LoadAd(const AdRequestConfiguration& configuration) override {
        calls->push_back("loader.LoadAd(" + configuration.adUnitId + ")");
    }

private:
    CallLog calls;
};

class RecordingAdvertisingService final : public AdvertisingService {
public:
    CallLog calls = std::make_shared<std::vector<std::string>>();
    int pixelsPerUnit = 1;
    std::vector<std::shared_ptr<RecordingBannerView>> banners;            // every one made
    std::vector<std::shared_ptr<RecordingInterstitialAdLoader>> loaders;  // every one made

    // An interstitial for a test to deliver through a loader's OnAdLoaded.
    std::shared_ptr<RecordingInterstitial> MakeInterstitial() const {
        return std::make_shared<RecordingInterstitial>(calls);
    }

    void SetAgeRestrictedUser(bool value) override {
        calls->push_back(std::string("SetAgeRestrictedUser(") + (value ? "true" : "false") + ")");
    }
    int ScreenPixelsToUnits(int pixels) const override {
        calls->push_back("ScreenPixelsToUnits(" + std::to_string(pixels) + ")");
        return pixelsPerUnit > 0 ? pixels / pixelsPerUnit : pixels;
    }
    AdSize InlineBannerSize(int width, int maxHeight) const override {
        calls->push_back("InlineBannerSize(" + std::to_string(width) + ", " +
                         std::to_string(maxHeight) + ")");
        return {width, maxHeight};
    }
    std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                 AdPosition position) override {
        calls->push_back("CreateBannerView(" + adUnitId + ", " + std::to_string(size.width) + "x" +
                         std::to_string(size.height) + ", " +
                         (position == AdPosition::TopCenter ? "TopCenter" : "BottomCenter") + ")");
        banners.push_back(std::make_shared<RecordingBannerView>(calls));
        return banners.back();
    }
    std::shared_ptr<InterstitialAdLoader> CreateInterstitialAdLoader() override {
        calls->push_back("CreateInterstitialAdLoader");
        loaders.push_back(std::make_shared<RecordingInterstitialAdLoader>(calls));
        return loaders.back();
    }
};

// Keeps every configuration it was activated with (the key included: it stays in memory).
class RecordingAnalyticsService final : public AnalyticsService {
public:
    std::vector<AnalyticsConfig> activations;
    void Activate(const AnalyticsConfig& config) override { activations.push_back(config); }
};

}  // namespace Fenwold
