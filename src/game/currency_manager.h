#pragma once
// The balances of the configured currencies (the game has one, "hints"): spending, giving,
// a notification after every change, and the record "currency_manager". A spend that the
// balance does not cover can open the not-enough popup with the currency's texts.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/event.h"
#include "save/saveable_manager.h"

namespace Fenwold::Sudoku {

class CurrencyManager final : public SaveableManager<CurrencyManager> {
public:
    struct CurrencyInfo {
        std::string id;
        std::int32_t startingAmount = 0;  // the balance when nothing is saved
        bool showNotEnoughPopup = false;  // a failed spend opens the popup
        std::string popupTitleText;
        std::string popupMessageText;
        bool popupHasRewardAdButton = false;  // the popup may offer a rewarded advertisement
        std::string rewardButtonText;
        std::int32_t rewardAmount = 0;  // given when that advertisement's reward is granted
    };

    // Configured with the scene.
    std::string notEnoughPopupId;
    std::vector<CurrencyInfo> currencyInfos;

    // Balances in insertion order; a configured currency without an entry does not exist.
    std::vector<std::pair<std::string, std::int32_t>> currencyAmounts;
    Event<const std::string& /*currencyId*/> OnCurrencyChanged;  // after every change

    // A currency that is not configured, or has no balance, is refused with a logged error:
    // 0, false, nothing.
    std::int32_t GetAmount(const std::string& currencyId) const;
    // Spends when the balance covers the amount; otherwise opens the popup if configured.
    bool TrySpend(const std::string& currencyId, std::int32_t amount);
    // Any amount, negative ones too. Balances stop at the 32-bit limits.
    void Give(const std::string& currencyId, std::int32_t amount);
    // "id;amount", for actions wired in the scene.
    void Give(const std::string& data);

    std::string SaveId() const override { return "currency_manager"; }
    SaveRecord Save() override;
    // Nothing stored: every configured currency at its starting amount. A record: the saved
    // balances of configured currencies only.
    void LoadSaveData(bool exists, const SaveNode& record) override;

protected:
    void OnCreate() override;

private:
    const CurrencyInfo* FindInfo(const std::string& currencyId) const;
    std::int32_t* FindAmount(const std::string& currencyId);
    const std::int32_t* FindAmount(const std::string& currencyId) const;
    // Configured and with a balance; otherwise logs that it does not exist.
    bool CheckExists(const std::string& currencyId) const;
    void ChangeAmount(const std::string& currencyId, std::int64_t delta);
    void SetAmount(const std::string& currencyId, std::int32_t amount);
};

}  // namespace Fenwold::Sudoku
