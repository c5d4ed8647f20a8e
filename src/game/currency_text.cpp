/*
 * Writes one currency's balance into a label at start, and again whenever OnCurrencyChanged names
 * that currency.
 */
#include "game/currency_text.h"

#include "engine/scene_object.h"
#include "engine/ui/drawable.h"
#include "game/currency_manager.h"
#include "game/scene_instance.h"

namespace Fenwold::Sudoku {

void CurrencyText::OnStart() {
    uiText = GetComponent<Label>();
    CurrencyManager* currency = InstanceIfAny<CurrencyManager>();
    if (!currency) return;
    ShowAmount();
    currencyChanged = currency->OnCurrencyChanged.Subscribe([this](const std::string& changedId) {
        if (changedId == currencyId) ShowAmount();
    });
}

void CurrencyText::ShowAmount() {
    CurrencyManager* currency = InstanceIfAny<CurrencyManager>();
    if (!uiText || !currency) return;
    const int amount = currency->GetAmount(currencyId);
    // The && binds tighter than the ?:, so zeroString needs both a zero balance and the flag; a
    // balance of 5 shows "5".
    uiText->text = amount == 0 && displayZeroString ? zeroString : std::to_string(amount);
}

}  // namespace Fenwold::Sudoku
