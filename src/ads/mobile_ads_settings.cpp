#include "ads/mobile_ads_settings.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "ads/ads_log.h"
#include "engine/scene.h"

namespace Fenwold {

const std::string& AdNetworkIds::For(AdKind kind) const {
    switch (kind) {
        case AdKind::Banner:
            return bannerNetworkId;
        case AdKind::Interstitial:
            return interstitialNetworkId;
        case AdKind::Reward:
            break;
    }
    return rewardNetworkId;
}

MobileAdsSettings& MobileAdsSettings::Get(Scene& scene) {
    if (MobileAdsSettings* settings = scene.Service<MobileAdsSettings>()) return *settings;
    AdsLog(LogLevel::Info, "MobileAdsManager",
           "Creating Resources/" + std::string(AssetName) + ".asset");
    auto made = std::make_shared<MobileAdsSettings>();
    scene.SetService(made);
    return *made;
}

namespace {

using Json = nlohmann::json;

class Reader {
public:
    Reader(const Json& object, std::string path) : json(object), at(std::move(path)) {}

    void Read(const char* key, bool& out) const {
        if (const Json* v = Find(key))
            out = Check(v->is_boolean(), key, "true or false").get<bool>();
    }
    void Read(const char* key, float& out) const {
        if (const Json* v = Find(key)) out = Check(v->is_number(), key, "a number").get<float>();
    }
    void Read(const char* key, std::string& out) const {
        if (const Json* v = Find(key))
            out = Check(v->is_string(), key, "a text").get<std::string>();
    }
    void Read(const char* key, std::vector<std::string>& out) const {
        const Json* v = Find(key);
        if (!v) return;
        Check(v->is_array(), key, "a list of texts");
        std::vector<std::string> texts;
        for (const Json& item : *v) {
            Check(item.is_string(), key, "a list of texts");
            texts.push_back(item.get<std::string>());
        }
        out = std::move(texts);
    }
    template <class E>
    void ReadEnum(const char* key, E& out, int last) const {
        const Json* v = Find(key);
        if (!v) return;
        const bool ok =
            v->is_number_integer() && v->get<long long>() >= 0 && v->get<long long>() <= last;
        Check(ok, key, "a whole number from 0 to " + std::to_string(last));
        out = static_cast<E>(v->get<int>());
    }
    // The nested object under key, or none.
    const Json* Object(const char* key) const {
        const Json* v = Find(key);
        if (v) Check(v->is_object(), key, "an object");
        return v;
    }
    std::string Path(const char* key) const { return at.empty() ? key : at + "." + key; }

private:
    const Json* Find(const char* key) const {
        const auto it = json.find(key);
        return it == json.end() ? nullptr : &*it;
    }
    const Json& Check(bool ok, const char* key, const std::string& expected) const {
        if (!ok) throw std::runtime_error(Path(key) + " must be " + expected);
        return json.at(key);
    }

    const Json& json;
    std::string at;
};

void ReadIds(const Reader& r, const char* key, AdNetworkIds& ids) {
    const Json* o = r.Object(key);
    if (!o) return;
    const Reader in(*o, r.Path(key));
    in.Read("bannerNetworkId", ids.bannerNetworkId);
    in.Read("interstitialNetworkId", ids.interstitialNetworkId);
    in.Read("rewardNetworkId", ids.rewardNetworkId);
}

void ReadAppUnit(const Reader& r, const char* key, AppUnitPlatformConfig& c) {
    const Json* o = r.Object(key);
    if (!o) return;
    const Reader in(*o, r.Path(key));
    in.Read("appId", c.appId);
    in.Read("bannerUnitId", c.bannerUnitId);
    in.Read("interstitialUnitId", c.interstitialUnitId);
    in.Read("rewardUnitId", c.rewardUnitId);
    in.Read("showBannerOnStart", c.showBannerOnStart);
    in.Read("deviceTestIds", c.deviceTestIds);
    in.ReadEnum("bannerSize", c.bannerSize, static_cast<int>(BannerSize::SmartBanner));
    in.ReadEnum("bannerPosition", c.bannerPosition, static_cast<int>(BannerPosition::BottomRight));
}

void ReadGamePlacement(const Reader& r, const char* key, GamePlacementPlatformConfig& c) {
    const Json* o = r.Object(key);
    if (!o) return;
    const Reader in(*o, r.Path(key));
    in.Read("gameId", c.gameId);
    in.Read("bannerPlacement", c.bannerPlacement);
    in.Read("interstitialPlacement", c.interstitialPlacement);
    in.Read("rewardPlacement", c.rewardPlacement);
    in.Read("showBannerOnAppStart", c.showBannerOnAppStart);
    in.ReadEnum("bannerPosition", c.bannerPosition, static_cast<int>(BannerPosition::BottomRight));
}

void ReadAll(const Json& root, MobileAdsSettings& s) {
    const Reader r(root, "");
    r.Read("adsEnabled", s.adsEnabled);
    r.ReadEnum("consentSetting", s.consentSetting, static_cast<int>(ConsentSetting::RequireAll));
    ReadIds(r, "androidSettings", s.androidSettings);
    ReadIds(r, "iosSettings", s.iosSettings);
    if (const Json* o = r.Object("appUnitConfig")) {
        const Reader in(*o, "appUnitConfig");
        ReadAppUnit(in, "android", s.appUnitConfig.android);
        ReadAppUnit(in, "ios", s.appUnitConfig.ios);
        in.Read("isChildDirected", s.appUnitConfig.isChildDirected);
    }
    if (const Json* o = r.Object("gamePlacementConfig")) {
        const Reader in(*o, "gamePlacementConfig");
        ReadGamePlacement(in, "android", s.gamePlacementConfig.android);
        ReadGamePlacement(in, "ios", s.gamePlacementConfig.ios);
        in.Read("enableTestAds", s.gamePlacementConfig.enableTestAds);
        in.Read("bannerHeight", s.gamePlacementConfig.bannerHeight);
    }
    r.Read("internetProbeUrl", s.internetProbeUrl);
    r.Read("consentLocationUrl", s.consentLocationUrl);
}

}  // namespace

Outcome<MobileAdsSettings> ReadMobileAdsSettings(std::string_view text, MobileAdsSettings base) {
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object())
        return Failure{"the settings text is not a JSON object"};
    try {
        ReadAll(root, base);
    } catch (const std::exception& e) {
        return Failure{e.what()};
    }
    return base;
}

}  // namespace Fenwold
