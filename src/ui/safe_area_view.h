#pragma once
// A view whose top and bottom edges stay clear of the device's notches and system bars.
// The adjustment runs when the view is created, whenever the display changes, and when
// others ask (the advertising manager, once it has initialised or advertisements were
// removed). The horizontal offsets are kept.

#include "engine/ui/event.h"
#include "ui/ui_view.h"

namespace Fenwold {

class SafeAreaView : public UIView {
public:
    // Top edge lowered by the top inset, bottom edge raised by the bottom inset, both
    // turned into canvas units.
    void ApplySafeArea();

protected:
    void OnCreate() override;

private:
    Subscription displayChanged;
};

}  // namespace Fenwold
