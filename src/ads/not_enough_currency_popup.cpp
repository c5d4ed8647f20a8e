#include "ads/not_enough_currency_popup.h"

#include <any>

#include "ads/mobile_ads_manager.h"
#include "engine/log.h"
#include "engine/scene_object.h"
#include "engine/ui/drawable.h"
#include "game/currency_manager.h"
#include "game/scene_instance.h"

namespace Fenwold::Sudoku {

namespace {

template <class T>
T Entry(const PopupData& data, size_t index) {
    if (index >= data.size()) return T{};
    if (const T* value = std::any_cast<T>(&data[index])) return *value;
    // Buttons wired in the scene may pass their texts as literals.
    if constexpr (std::is_same_v<T, std::string>)
        if (const char* const* text = std::any_cast<const char*>(&data[index]); text && *text)
            return *text;
    Log::Error("[NotEnoughCurrencyPopup] Input " + std::to_string(index) + " has the wrong type");
    return T{};
}

void SetText(Label* label, const std::string& text) {
    if (label) label->text = text;
}

bool IsRewardAdLoaded(const MobileAdsManager* ads) {
    return ads && ads->RewardAdState() == AdState::Loaded;
}

}  // namespace

void NotEnoughCurrencyPopup::OnShowing(const PopupData& inData) {
    Popup::OnShowing(inData);
    currencyId = Entry<std::string>(inData, 0);
    SetText(titleText, Entry<std::string>(inData, 1));
    SetText(messageText, Entry<std::string>(inData, 2));
    const bool mayOffer = Entry<bool>(inData, 3);
    SetText(rewardAdButtonText, Entry<std::string>(inData, 4));
    rewardAmount = Entry<std::int32_t>(inData, 5);

    MobileAdsManager* ads = InstanceIfAny<MobileAdsManager>();
    const bool offerOn = mayOffer && ads && ads->AreRewardAdsEnabled();
    if (buttonsContainer) buttonsContainer->SetActive(offerOn);
    if (!offerOn) {
        ShowRewardAdButton(false);
        rewardAdLoaded.Reset();
        adsRemoved.Reset();
        return;
    }
    ShowRewardAdButton(IsRewardAdLoaded(ads));
    // Replacing a subscription ends the old one, so showing again never listens twice.
    rewardAdLoaded = ads->OnRewardAdLoaded.Subscribe([this] { ShowRewardAdButton(true); });
    adsRemoved = ads->OnAdsRemoved.Subscribe([this] {
        rewardAdLoaded.Reset();
        ShowRewardAdButton(false);
    });
}

void NotEnoughCurrencyPopup::OnRewardAdButtonClick() {
    MobileAdsManager* ads = InstanceIfAny<MobileAdsManager>();
    if (!IsRewardAdLoaded(ads)) {
        ShowRewardAdButton(false);
        Log::Error(
            "[NotEnoughCurrencyPopup] The reward button was clicked but there is no ad loaded to "
            "show.");
        return;
    }
    // The manager keeps these until its next show request, which may outlive the popup.
    const WeakRef<NotEnoughCurrencyPopup> self(this);
    ads->ShowRewardAd(
        [self] {
            if (const NotEnoughCurrencyPopup* popup = self.Get()) popup->ShowRewardAdButton(false);
        },
        [self](const std::string& /*rewardId*/, double /*reportedAmount*/) {
            const NotEnoughCurrencyPopup* popup = self.Get();
            CurrencyManager* currency = InstanceIfAny<CurrencyManager>();
            if (popup && currency) currency->Give(popup->currencyId, popup->rewardAmount);
        });
    Hide(false);
}

void NotEnoughCurrencyPopup::ShowRewardAdButton(bool shown) const {
    if (rewardAdButton) rewardAdButton->SetActive(shown);
}

}  // namespace Fenwold::Sudoku
