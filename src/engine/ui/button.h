#pragma once
// A button: taps, presses from code and the remote's OK all run the same click listeners.
// Its look follows its state through a tint that the renderer multiplies into the image on
// the button's own element; the selected (focused) button gets its own tint so the focus
// is always visible.

#include "engine/component.h"
#include "engine/ui/color.h"
#include "engine/ui/event.h"
#include "engine/ui/pointer_handler.h"

namespace Fenwold {

class Button final : public Component, public PointerHandler {
public:
    bool interactable = true;
    // False for a surface whose click the player sees do nothing (an advertisement strip): no
    // hover shade and no hand pointer promise an action, though a click still goes to its
    // listeners.
    bool hoverLook = true;
    Event<> onClick;

    Color normalTint = Color::White();
    Color pressedTint{0.78f, 0.78f, 0.78f, 1};
    Color selectedTint{0.85f, 0.9f, 1, 1};
    Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};

    // Runs the click listeners exactly as a tap would: only when interactable. Returns
    // whether they ran.
    bool Press();
    // Interactable, active and inside interactive groups only.
    bool IsInteractable() const;
    bool IsPressed() const { return pressCount > 0; }
    // The scene's selected element (see EventSystem).
    bool IsSelected() const;
    void Select();
    // A mouse rests over it (see EventSystem::Hovered); its image is then drawn HoverShade'd.
    bool IsHovered() const;
    // The tint for the current state: disabled, pressed, selected, normal.
    Color CurrentTint() const;
    // The same for a state a walker already knows.
    Color TintFor(bool selected, bool groupInteractive) const;

    int HandledKinds() const override { return PointerKind::Press | PointerKind::Click; }
    void OnPointerDown(const PointerData&) override;
    void OnPointerUp(const PointerData&) override;
    void OnPointerClick(const PointerData&) override;

private:
    int pressCount = 0;  // pointers holding it down
};

// How a hovered button's image looks: its colour a step towards contrast, darker when it is
// light and lighter when it is dark, so the pointer-over state shows on every theme and on
// top of the state tints.
Color HoverShade(Color shown);

}  // namespace Fenwold
