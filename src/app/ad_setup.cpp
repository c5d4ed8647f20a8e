#include "app/ad_setup.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "ads/house_advertising_service.h"
#include "ads/house_banner_strip.h"
#include "ads/house_interstitial_panel.h"
#include "ads/local_analytics_service.h"
#include "ads/mobile_ads_manager.h"
#include "ads/mobile_ads_settings.h"
#include "ads/safe_area_ads_refresh.h"
#include "ads/ya_banner.h"
#include "ads/ya_interstitial.h"
#include "ads/ya_metrica.h"
#include "ads/ya_settings.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/ui/display.h"
#include "engine/ui/drawable.h"
#include "engine/web_request.h"
#include "texts/house_texts.h"
#include "texts/runtime_texts.h"

namespace Fenwold::Sudoku {

namespace {

// A phone screen is about this many density-independent units wide; the house service
// takes the game's portrait canvas for one (on a landscape screen, a portrait canvas as
// high as the screen), so the banner keeps its share of the screen height whatever the
// window's size and shape.
constexpr float kScreenWidthUnits = 400;

// Keeps the house service's density in step with the screen, before the banner asks for its
// size at start and every frame after, as the window may change size.
class HouseAdDensity final : public Component {
protected:
    void OnStart() override { Update(); }
    void OnFrame() override { Update(); }

private:
    void Update() const {
        auto* house =
            dynamic_cast<HouseAdvertisingService*>(GetScene().Service<AdvertisingService>());
        const Display* display = GetScene().Service<Display>();
        const Vec2 size = display ? display->Size() : Vec2{};
        const float portraitWidth = std::min(size.x, size.y * 9 / 16);
        if (house && portraitWidth > 0) house->pixelsPerUnit = portraitWidth / kScreenWidthUnits;
    }
};

// The file's text, or nothing when there is no such file (not an error: the settings are
// optional); a file that exists but cannot be read is logged.
std::optional<std::string> SettingsText(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    if (!(text << in.rdbuf())) {
        Log::Error("[GameScene] Cannot read the settings " + file.string());
        return std::nullopt;
    }
    return text.str();
}

}  // namespace

void InstallAdServices(Scene& scene, const std::filesystem::path& settingsFolder,
                       const std::function<std::shared_ptr<WebClient>()>& makeWebClient) {
    if (!scene.Service<YaSettings>()) {
        auto settings = std::make_shared<YaSettings>();
        if (auto text = SettingsText(settingsFolder / kPlacementSettingsFile)) {
            std::string error;
            if (!ReadYaSettings(*text, *settings, error))
                Log::Error("[GameScene] The placement settings are not used: " + error);
        }
        scene.SetService(settings);
    }
    if (!scene.Service<MobileAdsSettings>()) {
        if (auto text = SettingsText(settingsFolder / kMobileAdsSettingsFile)) {
            auto settings = std::make_shared<MobileAdsSettings>();
            std::string error;
            if (ReadMobileAdsSettings(*text, *settings, error))
                scene.SetService(settings);
            else
                Log::Error("[GameScene] The advertisement settings are not used: " + error);
        }
    }
    // Only settings that switch advertising on make the manager ask the network anything.
    const MobileAdsSettings* adsSettings = scene.Service<MobileAdsSettings>();
    // The browser's front end registers its fetch client before the build.
    if (!scene.Service<WebClient>() && adsSettings && adsSettings->adsEnabled && makeWebClient)
        scene.SetService<WebClient>(makeWebClient());
    if (!scene.Service<AdvertisingService>())
        scene.SetService<AdvertisingService>(
            std::make_shared<HouseAdvertisingService>(scene.Timers()));
    if (!scene.Service<AnalyticsService>())
        scene.SetService<AnalyticsService>(std::make_shared<LocalAnalyticsService>());
}

AdPlacements BuildAdPlacements(Scene& scene, SceneObject& canvas, SceneObject& managers,
                               SceneObject* lang3sg) {
    AdPlacements out;
    SceneObject& managerObject = managers.CreateChild("MobileAdsManager");
    out.manager = &managerObject.AddComponent<MobileAdsManager>();
    managerObject.AddComponent<SafeAreaAdsRefresh>();

    // The house advertisements speak the device's language, as the rest of the scene does.
    const HouseTexts texts = HouseTextsFor(CurrentTextSet(scene));
    BuildHouseBannerStrip(canvas).text = texts.banner;
    out.interstitialPanel = &BuildHouseInterstitialPanel(canvas);
    out.interstitialPanel->tips = texts.tips;
    out.interstitialPanel->tipDevices = texts.tipDevices;
    if (out.interstitialPanel->titleText) out.interstitialPanel->titleText->text = texts.title;

    SceneObject& ads = scene.CreateObject("Ads");
    ads.AddComponent<HouseAdDensity>();
    out.banner = &ads.AddComponent<YaBanner>();
    out.metrica = &ads.AddComponent<YaMetrica>();
    out.interstitial = &scene.CreateObject("YaADS").AddComponent<YaInterstitial>();
    out.interstitial->Lang3S = lang3sg;
    return out;
}

}  // namespace Fenwold::Sudoku
