/*
 * Writes a button's number and shows or hides it through a group opacity that is fetched once and
 * then kept.
 */
#include "board/number_button.h"

#include <string>

#include "engine/ui/drawable.h"
#include "engine/ui/group_opacity.h"

namespace Fenwold::Sudoku {

void NumberButton::Setup(int number) {
    if (numberText) numberText->text = std::to_string(number);
    SetVisible(true);
}

void NumberButton::SetVisible(bool isVisible) {
    if (!cg) cg = &GroupOpacityOf(Object());
    cg->SetVisible(isVisible);
}

}  // namespace Fenwold::Sudoku
