/*
 * Turns pointer events and calls from code into clicks, and picks the tint that matches the
 * button's state. Clicks go through Press, which checks that the button may be used before it
 * invokes the listeners. Selection and hover are not stored here but asked of the scene's
 * EventSystem.
 */
#include "engine/ui/button.h"

#include "engine/scene.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_frame.h"

namespace Fenwold {

bool Button::Press() {
    if (!IsInteractable()) return false;
    onClick.Invoke();
    return true;
}

bool Button::IsInteractable() const {
    return interactable && IsActiveInHierarchy() && !IsDestroyed() && FrameOf(Object()).interactive;
}

bool Button::IsSelected() const {
    const EventSystem* events = EventSystem::Of(GetScene());
    return events && events->Selected() == this;
}

void Button::Select() { EventSystem::Install(GetScene()).SetSelected(this); }

bool Button::IsHovered() const {
    const EventSystem* events = EventSystem::Of(GetScene());
    return events && events->Hovered() == this;
}

// The first match wins, so a disabled button that is held down or selected still shows the
// disabled tint.
Color Button::TintFor(bool selected, bool groupInteractive) const {
    if (!interactable || !groupInteractive) return disabledTint;
    if (IsPressed()) return pressedTint;
    if (selected) return selectedTint;
    return normalTint;
}

Color Button::CurrentTint() const { return TintFor(IsSelected(), FrameOf(Object()).interactive); }

// Moves 8% towards black or white: white becomes 0.92 in each channel and black 0.08. The target
// takes the shown alpha, so transparency stays the same.
Color HoverShade(Color shown) {
    const float luminance = 0.2126f * shown.r + 0.7152f * shown.g + 0.0722f * shown.b;
    return luminance > 0.5f ? LerpColor(shown, Color::Black().WithAlpha(shown.a), 0.08f)
                            : LerpColor(shown, Color::White().WithAlpha(shown.a), 0.08f);
}

void Button::OnPointerDown(const PointerData&) {
    if (IsInteractable()) ++pressCount;
}

// Does not ask whether the button is interactable, so one disabled during a press is still
// released. The check above 0 covers a press that was not counted.
void Button::OnPointerUp(const PointerData&) {
    if (pressCount > 0) --pressCount;
}

void Button::OnPointerClick(const PointerData&) { Press(); }

}  // namespace Fenwold
