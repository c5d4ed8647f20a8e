#pragma once
// Turns the frame's pointer events into calls on pointer handlers, and holds the selected
// (focused) button. One per scene, kept as a scene service: Install it once while building
// the scene; it runs before the components' frame hooks and lays the canvases out before
// the frame's first pointer event, so taps land on what the player saw.

#include <vector>

#include "engine/ui/geometry.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/weak_ref.h"

namespace Fenwold {

class Button;
class Scene;
class SceneObject;
struct HitResult;
struct PointerEvent;

class EventSystem {
public:
    // The scene's event system, made and hooked into its frames on first call.
    static EventSystem& Install(Scene& scene);
    static EventSystem* Of(const Scene& scene);

    // The selected element: the button a remote's OK would press. None when it is gone.
    Button* Selected() const { return selected.Get(); }
    void SetSelected(Button* button);

    bool IsPointerDown(int pointerId) const;

    // The button a mouse rests over, when a click would press it: its hover look and the
    // hand pointer follow it. Only mouse hover events set it, so touch and remote play never
    // show one. Looked at again every frame, since a still mouse can find a popup opened
    // over what it rested on.
    Button* Hovered() const { return hovered.Get(); }
    // The mouse rests over something a press acts on: a hovered button, or another element
    // taking presses or clicks (a switch). The front end shows a hand pointer then.
    bool OverPressable() const { return overPressable; }

    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

private:
    explicit EventSystem(Scene& owner) : scene(owner) {}
    // The frame's pointer events, all on the layout the player saw: laid out once first.
    void ProcessFrame();
    void HandlePointer(const PointerEvent& event);

    struct Press {
        int pointerId = 0;
        Vec2 pressPosition;
        Vec2 lastPosition;
        std::vector<WeakRef<PointerHandler>> pressHandlers;
        std::vector<WeakRef<PointerHandler>> dragHandlers;
        std::vector<WeakRef<PointerHandler>> clickHandlers;
        bool dragging = false;
    };
    Press* Find(int pointerId);
    void Down(const PointerData& data);
    void Move(Press& press, const PointerData& data);
    void Up(Press& press, const PointerData& data);
    void UpdateHover();

    Scene& scene;
    WeakRef<Button> selected;
    std::vector<Press> presses;  // pointers that are down
    bool mouseOnScreen = false;  // a hover event came, and no leave since
    // A key went down after the mouse last moved: the hover look rests until it moves again,
    // so it does not stay on a cell that play by keys has left.
    bool keysSinceMouse = false;
    Vec2 mousePosition;  // screen pixels
    WeakRef<Button> hovered;
    bool overPressable = false;
};

}  // namespace Fenwold
