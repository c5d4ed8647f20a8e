#pragma once
// A label that shows the balance of one currency (the hint count on the game screen) and
// follows every change of it.

#include <string>

#include "engine/component.h"
#include "engine/ui/event.h"

namespace Fenwold {
class Label;
}

namespace Fenwold::Sudoku {

class CurrencyText : public Component {
public:
    std::string currencyId;
    bool displayZeroString = false;  // a balance of 0 shows zeroString instead of "0"
    std::string zeroString;

protected:
    // Finds the label on its own object, shows the balance and starts following changes.
    void OnStart() override;

private:
    void ShowAmount();

    Label* uiText = nullptr;
    Subscription currencyChanged;  // ends with this component
};

}  // namespace Fenwold::Sudoku
