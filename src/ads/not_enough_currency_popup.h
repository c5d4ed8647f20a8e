#pragma once
// The popup a failed spend opens: the currency's title and message, and, where the currency
// allows it and reward advertisements are on, a button that plays one. A granted reward
// gives the popup's own amount of the currency, whatever amount the advertisement reports.
//
// While the offer is on, the popup listens for a reward advertisement finishing its load (the
// button appears) and for advertisements being removed (the button goes for good). It keeps
// listening after it closes, until a showing without the offer or a removal.

#include <cstdint>
#include <string>

#include "engine/ui/event.h"
#include "engine/ui/weak_ref.h"
#include "ui/popup.h"

namespace Fenwold {
class Label;
class SceneObject;
}  // namespace Fenwold

namespace Fenwold::Sudoku {

class NotEnoughCurrencyPopup final : public Popup, public Trackable {
public:
    Label* titleText = nullptr;
    Label* messageText = nullptr;
    Label* rewardAdButtonText = nullptr;
    SceneObject* rewardAdButton = nullptr;    // shown only while an advertisement is loaded
    SceneObject* buttonsContainer = nullptr;  // the row holding the offer

    // Of the latest showing.
    std::string currencyId;
    std::int32_t rewardAmount = 0;

    // The reward button's action: plays the loaded advertisement and closes the popup.
    void OnRewardAdButtonClick();

    bool IsListeningForRewardAdLoaded() const { return rewardAdLoaded.Active(); }
    bool IsListeningForAdsRemoved() const { return adsRemoved.Active(); }

protected:
    // inData: currency id, title, message (strings), whether a reward advertisement may be
    // offered (bool), the reward button's label (string), the reward amount (32-bit).
    // A missing entry counts as empty, false or 0; one of another type too, with an error.
    void OnShowing(const PopupData& inData) override;

private:
    void ShowRewardAdButton(bool shown) const;

    Subscription rewardAdLoaded;
    Subscription adsRemoved;
};

}  // namespace Fenwold::Sudoku
