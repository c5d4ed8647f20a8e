/*
 * Runs an on/off switch whose state and knob position are kept apart. SetToggle changes the state,
 * tells the listeners and sends the knob to its end; pointer events move the knob and reach
 * SetToggle through Release, when the pointer is on the other half. While the knob is dragged or
 * slides, OnFrame derives the colour and texts from its position, so they follow both kinds of
 * movement.
 */
#include "board/toggle_slider.h"

#include <algorithm>

#include "engine/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drawable.h"
#include "engine/ui/rect_transform.h"
#include "ui/ui_animation.h"

namespace Fenwold::Sudoku {

void ToggleSlider::OnStart() {
    canvasCamera = Object().GetComponentInParent<Canvas>();
    // A value set before the start is kept; the default would otherwise overwrite it.
    if (!toggleHasBeenSet) SetToggle(defaultIsOn, false);
}

void ToggleSlider::OnFrame() {
    if (!(isHandleMoving || isHandleAnimating) || !handle) return;
    const float width = TrackWidth();
    // x runs from the track's centre: on a track 80 wide, x = 20 gives (20 + 40) / 80 = 0.75. A
    // width of 0 must not reach the division.
    if (width > 0) SetUI((handle->anchoredPosition.x + width / 2) / width);
}

void ToggleSlider::SetToggle(bool on, bool animate) {
    toggleHasBeenSet = true;
    isOn = on;
    // Fires on every call, even for an unchanged value, so a caller that must not hear its own
    // write subscribes afterwards, as BindToggle does.
    OnValueChanged.Invoke(on);
    MoveHandle(TrackWidth() * (on ? 0.5f : -0.5f), animate);
}

void ToggleSlider::MoveHandle(float targetX, bool animate) {
    if (!handle) {
        SetUI(isOn ? 1.0f : 0.0f);
        return;
    }
    if (animate && handleAnimSpeed > 0) {
        isHandleAnimating = true;
        UIAnimation& slide = UIAnimation::PositionX(*handle, targetX, handleAnimSpeed);
        slide.style = UIAnimation::Style::EaseOut;
        slide.OnAnimationFinished = [this](SceneObject&) {
            isHandleAnimating = false;
            // OnFrame stops updating once the flag is down, so the exact end look is set here.
            SetUI(isOn ? 1.0f : 0.0f);
        };
        slide.Play();
        return;
    }
    // A slide still running would move the knob away from the position set next.
    StopHandleAnimation();
    handle->anchoredPosition = {targetX, 0};
    SetUI(isOn ? 1.0f : 0.0f);
}

void ToggleSlider::StopHandleAnimation() {
    if (!handle) return;
    if (UIAnimation* slide =
            UIAnimation::GetAnimation(handle->Object(), UIAnimation::Type::PositionX))
        slide->DestroyAnimation();
    isHandleAnimating = false;
}

void ToggleSlider::SetUI(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    if (handleColorGraphic) handleColorGraphic->color = LerpColor(handleOffColor, handleOnColor, t);
    if (onText) onText->color.a = t;
    if (offText) offText->color.a = 1 - t;
}

float ToggleSlider::TrackWidth() const {
    return handleSlideArea ? handleSlideArea->Size().x : 0.0f;
}

float ToggleSlider::TrackX(const PointerData& data) const {
    if (!handleSlideArea) return 0;
    const float half = TrackWidth() / 2;
    const auto local = handleSlideArea->ScreenToLocal(data.position);
    return std::clamp(local ? local->x : 0.0f, -half, half);
}

void ToggleSlider::OnPointerDown(const PointerData& data) {
    // The finger takes the knob over from a slide still running.
    StopHandleAnimation();
    isHandleMoving = true;
    OnDrag(data);
}

void ToggleSlider::OnDrag(const PointerData& data) {
    const float x = TrackX(data);
    if (handleFollowsMouse) {
        if (handle) handle->anchoredPosition = {x, 0};
    } else {
        // Without following, the press itself decides, and a drag across the centre switches
        // again.
        Release(x);
    }
}

void ToggleSlider::OnPointerUp(const PointerData& data) { Release(TrackX(data)); }

// The half decides, and the exact centre counts as off. On a track 80 wide, an off switch released
// at 10 turns on and slides to 40; released at -10 it slides back to -40.
void ToggleSlider::Release(float x) {
    isHandleMoving = false;
    if (x > 0 && !isOn) {
        SetToggle(true, true);
    } else if (x <= 0 && isOn) {
        SetToggle(false, true);
    } else {
        // Released on the side of the current state: no change and no event, but a knob
        // the finger left part-way goes back to its end.
        MoveHandle(TrackWidth() * (isOn ? 0.5f : -0.5f), true);
    }
}

}  // namespace Fenwold::Sudoku
