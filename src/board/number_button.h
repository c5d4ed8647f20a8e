#pragma once
// One number button in the row under the board. It shows its number and is hidden once
// that number is complete on the board; a hidden button neither shows nor takes taps, and
// the digit keys leave it alone too. A tap reports the number to the board.

#include "ui/clickable_list_item.h"

namespace Fenwold {
class GroupOpacity;
class Label;
}  // namespace Fenwold

namespace Fenwold::Sudoku {

class NumberButton : public ClickableListItem {
public:
    Label* numberText = nullptr;
    GroupOpacity* cg = nullptr;  // found or added on first use

    // Shows the number and makes the button visible.
    void Setup(int number);
    // Visible: opacity 1, interactive, catching taps; hidden: 0 and letting taps through.
    void SetVisible(bool isVisible);
};

}  // namespace Fenwold::Sudoku
