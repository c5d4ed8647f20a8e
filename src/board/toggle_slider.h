#pragma once
// A sliding on/off switch: a knob on a track, moved by a tap or a drag and sliding to its
// end when the state is set; the knob's colour and the two end labels follow its position.

#include "engine/ui/color.h"
#include "engine/ui/event.h"
#include "engine/ui/pointer_handler.h"
#include "ui/ui_view.h"

namespace Fenwold {
class Canvas;
class Drawable;
class Label;
class RectTransform;
}  // namespace Fenwold

namespace Fenwold::Sudoku {

class ToggleSlider final : public UIView, public PointerHandler {
public:
    bool defaultIsOn = true;  // the state at start when nobody set one
    RectTransform* handle = nullptr;
    // The knob's x runs from −width/2 (off) to +width/2 (on) of this rectangle; the knob is
    // anchored at its centre.
    RectTransform* handleSlideArea = nullptr;
    float handleAnimSpeed = 0.2f;  // seconds of the knob's slide; 0 or less: it jumps
    bool handleFollowsMouse = true;
    Drawable* handleColorGraphic = nullptr;  // coloured by the knob's position
    Color handleOnColor = Color::White();
    Color handleOffColor = Color::White();
    Label* onText = nullptr;         // shown at the on end
    Label* offText = nullptr;        // shown at the off end
    Canvas* canvasCamera = nullptr;  // found when the switch starts

    Event<bool> OnValueChanged;  // raised by every SetToggle, also when the value stays

    bool IsOn() const { return isOn; }
    bool IsHandleMoving() const { return isHandleMoving; }
    bool IsHandleAnimating() const { return isHandleAnimating; }

    void SetToggle(bool on, bool animate);
    void Toggle() { SetToggle(!isOn, true); }
    // The look for a knob position: 0 at the off end … 1 at the on end (clamped).
    void SetUI(float t);

    int HandledKinds() const override { return PointerKind::Press | PointerKind::Drag; }
    void OnPointerDown(const PointerData& data) override;
    void OnDrag(const PointerData& data) override;
    void OnPointerUp(const PointerData& data) override;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    float TrackWidth() const;
    // The pointer's x on the track, clamped to its ends.
    float TrackX(const PointerData& data) const;
    void Release(float x);
    void MoveHandle(float targetX, bool animate);
    void StopHandleAnimation();

    bool isHandleMoving = false;     // a finger is down
    bool isHandleAnimating = false;  // the knob is sliding
    bool toggleHasBeenSet = false;   // a state was set before the switch started
    bool isOn = false;
};

// Sits on the knob and takes its drags, so they never reach an enclosing scroll area.
class ToggleSliderHandle final : public Component, public PointerHandler {
public:
    int HandledKinds() const override { return static_cast<int>(PointerKind::Drag); }
};

}  // namespace Fenwold::Sudoku
