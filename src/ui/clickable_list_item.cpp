/*
 * Turns a click on the element's button into a call of its handler with the index and data. The
 * handler is read at click time, so it may be set after start.
 */
#include "ui/clickable_list_item.h"

#include "engine/log.h"
#include "engine/ui/button.h"

namespace Fenwold {

Button* ClickableListItem::UIButton() const { return uiButton ? uiButton : GetComponent<Button>(); }

void ClickableListItem::OnStart() {
    Button* button = UIButton();
    if (!button) {
        Log::Error("[ClickableListItem] " + Object().Name() + " has no button.");
        return;
    }
    uiButton = button;
    clicked = button->onClick.Subscribe([this] { OnButtonClicked(); });
}

void ClickableListItem::OnButtonClicked() {
    // Checked first because calling an empty std::function throws.
    if (!OnListItemClicked) {
        Log::Warning("[ClickableListItem] OnListItemClicked has not been set on object " +
                     Object().Name());
        return;
    }
    OnListItemClicked(Index, Data);
}

}  // namespace Fenwold
