#pragma once
// The base of the framework's views: quick access to the element's rectangle and group
// opacity control, each added when the element has none.

#include "engine/component.h"

namespace Fenwold {

class GroupOpacity;
class RectTransform;

class UIView : public Component {
public:
    RectTransform& RectT() const;
    GroupOpacity& CG() const;
    // Visible: opacity 1, interactive, catching taps; hidden: 0, not interactive, taps pass.
    void SetVisible(bool visible) const;
};

}  // namespace Fenwold
