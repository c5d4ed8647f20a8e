#pragma once
// Opacity and input switches for an element and everything under it. Effective values
// combine down the tree: opacities multiply, and a parent that is not interactive or lets
// taps through makes its whole subtree do the same.

#include "engine/component.h"

namespace Fenwold {

class GroupOpacity final : public Component {
public:
    float opacity = 1;        // 0 … 1
    bool interactive = true;  // buttons and other handlers underneath react
    bool catchesTaps = true;  // false: taps pass through to whatever lies below

    // Visible: 1, interactive, catching taps. Hidden: 0, not interactive, letting taps through.
    void SetVisible(bool visible) {
        opacity = visible ? 1.0f : 0.0f;
        interactive = visible;
        catchesTaps = visible;
    }
};

// The group control of the object, added when it has none.
GroupOpacity& GroupOpacityOf(SceneObject& object);

}  // namespace Fenwold
