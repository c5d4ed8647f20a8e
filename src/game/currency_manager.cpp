/*
 * Keeps integer balances by currency id in currencyAmounts, beside the configuration in
 * currencyInfos. Reading, spending and giving first pass CheckExists, which needs the id in both
 * lists, so the code after it can dereference FindInfo and FindAmount untested. TrySpend and both
 * forms of Give then change a balance through ChangeAmount, which clamps it, marks the record
 * changed and tells the listeners. LoadSaveData fills the list through SetAmount, which only
 * stores, so loading raises no event.
 */
#include "game/currency_manager.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <string_view>

#include "engine/log.h"
#include "game/scene_instance.h"
#include "ui/popup_manager.h"

namespace Fenwold::Sudoku {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\r\f\v";

std::string_view Trim(std::string_view text) {
    // The view shares the caller's characters and must not outlive them. For "  5 " the first and
    // last positions are both 2, so the length is 1.
    const size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

// A 32-bit integer with an optional sign, white space around it allowed; none otherwise.
std::optional<std::int32_t> ParseAmount(std::string_view text) {
    text = Trim(text);
    // std::from_chars accepts a minus but no plus, so the plus has to go first.
    if (text.starts_with('+')) text.remove_prefix(1);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first unusable character, so "12x" leaves end short of the text's end
    // and is refused; "3000000000" overflows 32 bits and sets error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

}  // namespace

void CurrencyManager::OnCreate() {
    SaveableManager<CurrencyManager>::OnCreate();
    currencyAmounts.clear();
    InitSave();
}

std::int32_t CurrencyManager::GetAmount(const std::string& currencyId) const {
    return CheckExists(currencyId) ? *FindAmount(currencyId) : 0;
}

bool CurrencyManager::TrySpend(const std::string& currencyId, std::int32_t amount) {
    if (!CheckExists(currencyId)) return false;
    if (amount <= *FindAmount(currencyId)) {
        // Widened before the minus, as the negative of the lowest 32-bit value does not fit in 32
        // bits.
        ChangeAmount(currencyId, -static_cast<std::int64_t>(amount));
        return true;
    }
    const CurrencyInfo& info = *FindInfo(currencyId);
    if (info.showNotEnoughPopup) {
        if (PopupManager* popups = InstanceIfAny<PopupManager>()) {
            popups->Show(
                notEnoughPopupId,
                PopupData{currencyId, info.popupTitleText, info.popupMessageText,
                          info.popupHasRewardAdButton, info.rewardButtonText, info.rewardAmount});
        }
    }
    return false;
}

void CurrencyManager::Give(const std::string& currencyId, std::int32_t amount) {
    if (CheckExists(currencyId)) ChangeAmount(currencyId, amount);
}

void CurrencyManager::Give(const std::string& data) {
    const std::string_view text = Trim(data);
    const size_t separator = text.find(';');
    // Exactly one semicolon: "hints;5" gives 5 to "hints", while "hints" and "hints;5;" are
    // refused. White space just before the semicolon stays in the id, which must match exactly.
    if (separator == std::string_view::npos ||
        text.find(';', separator + 1) != std::string_view::npos) {
        Log::Error("[CurrencyManager] Give(string data) : Data format incorrect: \"" + data +
                   "\", should be \"id;amount\"");
        return;
    }
    const std::optional<std::int32_t> amount = ParseAmount(text.substr(separator + 1));
    if (!amount) {
        Log::Error(
            "[CurrencyManager] Give(string data) : Amount must be an integer, given data: \"" +
            data + "\"");
        return;
    }
    Give(std::string(text.substr(0, separator)), *amount);
}

SaveRecord CurrencyManager::Save() {
    SaveRecord amounts;
    for (const auto& [id, amount] : currencyAmounts) amounts.Set(id, amount);
    SaveRecord record;
    record.Set("amounts", std::move(amounts));
    return record;
}

void CurrencyManager::LoadSaveData(bool exists, const SaveNode& record) {
    currencyAmounts.clear();
    if (!exists) {
        // With an id configured twice, the later starting amount overwrites the earlier one.
        for (const CurrencyInfo& info : currencyInfos) SetAmount(info.id, info.startingAmount);
        return;
    }
    // Ids no longer configured are passed over, and the next Save, which writes currencyAmounts
    // alone, leaves them out.
    for (const auto& [id, amount] : record["amounts"].Entries())
        if (FindInfo(id)) SetAmount(id, amount.AsInt());
}

const CurrencyManager::CurrencyInfo* CurrencyManager::FindInfo(
    const std::string& currencyId) const {
    auto it =
        std::find_if(currencyInfos.begin(), currencyInfos.end(),
                     [&currencyId](const CurrencyInfo& info) { return info.id == currencyId; });
    return it == currencyInfos.end() ? nullptr : &*it;
}

// The pointer goes stale when currencyAmounts grows or is cleared, so callers use it at once.
std::int32_t* CurrencyManager::FindAmount(const std::string& currencyId) {
    auto it = std::find_if(currencyAmounts.begin(), currencyAmounts.end(),
                           [&currencyId](const auto& entry) { return entry.first == currencyId; });
    return it == currencyAmounts.end() ? nullptr : &it->second;
}

const std::int32_t* CurrencyManager::FindAmount(const std::string& currencyId) const {
    return const_cast<CurrencyManager*>(this)->FindAmount(currencyId);
}

bool CurrencyManager::CheckExists(const std::string& currencyId) const {
    if (FindInfo(currencyId) && FindAmount(currencyId)) return true;
    Log::Error("[CurrencyManager] TrySpend : The given currencyId \"" + currencyId +
               "\" does not exist");
    return false;
}

void CurrencyManager::ChangeAmount(const std::string& currencyId, std::int64_t delta) {
    // CheckExists must have passed, or this dereferences null. The sum below is made in 64 bits:
    // 2147483647 plus 1 is clamped back to 2147483647.
    std::int32_t& balance = *FindAmount(currencyId);
    // Wrapping round would turn a huge balance negative.
    balance = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(balance + delta, std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max()));
    RecordChanged();
    // Comes last, so that a listener calling GetAmount reads the new balance.
    OnCurrencyChanged.Invoke(currencyId);
}

void CurrencyManager::SetAmount(const std::string& currencyId, std::int32_t amount) {
    if (std::int32_t* balance = FindAmount(currencyId))
        *balance = amount;
    else
        currencyAmounts.emplace_back(currencyId, amount);
}

}  // namespace Fenwold::Sudoku
