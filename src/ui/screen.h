#pragma once
// The base of every full-size screen. Exactly one screen is current (ScreenManager);
// the others are invisible, never deactivated, so they keep their state.

#include <string>

#include "engine/ui/curve.h"
#include "engine/ui/event.h"
#include "ui/safe_area_view.h"
#include "ui/ui_animation.h"

namespace Fenwold {

// How a screen comes into view or leaves it.
struct TransitionInfo {
    enum class Type { Fade = 0, Swipe = 1 };

    bool animate = false;  // false: shown or hidden at once
    Type animationType = Type::Fade;
    float animationDuration = 0;  // seconds
    UIAnimation::Style animationStyle = UIAnimation::Style::Linear;
    Curve animationCurve;  // for the Custom style
    Event<> onTransition;  // raised at every transition of this direction
};

class Screen : public SafeAreaView {
public:
    std::string id;
    TransitionInfo showTransition;
    TransitionInfo hideTransition;

    // Builds the content; runs once, at the screen manager's start-up.
    virtual void Initialize() {}
    // back: the player is going back (swipes enter from the left, leave to the right).
    // immediate: no animation time.
    virtual void Show(bool back, bool immediate);
    virtual void Hide(bool back, bool immediate);

protected:
    void Transition(TransitionInfo& info, bool back, bool immediate, bool show);
};

}  // namespace Fenwold
