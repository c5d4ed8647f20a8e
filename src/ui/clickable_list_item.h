#pragma once
// The base of elements that report a tap with their index and a data value (board cells,
// number buttons).

#include <any>
#include <functional>

#include "engine/ui/event.h"
#include "ui/ui_view.h"

namespace Fenwold {

class Button;

class ClickableListItem : public UIView {
public:
    using ClickHandler = std::function<void(int index, const std::any& data)>;

    Button* uiButton = nullptr;  // the button on the element itself when not set
    int Index = 0;
    std::any Data;
    ClickHandler OnListItemClicked;

    Button* UIButton() const;
    // Reports the tap to the handler.
    void OnButtonClicked();

protected:
    // Finds the button and listens to its clicks.
    void OnStart() override;

private:
    Subscription clicked;
};

}  // namespace Fenwold
