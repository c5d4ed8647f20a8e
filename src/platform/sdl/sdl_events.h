#pragma once
// Turns SDL events into the engine's input (keys, pointer down/drag/up and mouse hover in
// screen pixels, wheel turns)
// and tells the frame loop about focus, pause, resize and quit. It touches no device, so
// tests feed it hand-made events.

#include <SDL.h>

#include <map>

#include "engine/input.h"
#include "engine/ui/viewport.h"

namespace Fenwold {

enum class WindowSignal {
    None,
    Quit,
    FocusGained,
    FocusLost,
    Paused,
    Resumed,
    Resized,
    Redraw,
    DeviceReset,
    ToggleFullScreen  // F11 or Alt+Enter: a matter of the window, so the game never sees them
};

class SdlEventTranslator {
public:
    void SetViewport(const Viewport& value) { viewport = value; }
    const Viewport& CurrentViewport() const { return viewport; }
    // Touch positions arrive as fractions of the window; they need its size in points.
    void SetWindowSize(int widthPoints, int heightPoints);

    // Feeds input and answers what else the event means.
    WindowSignal Translate(const SDL_Event& event, Input& input);

    // Controllers are numbered 1, 2, ... in the order they connect; a number is reused
    // after its controller leaves.
    int AddController(SDL_JoystickID instance);
    void RemoveController(SDL_JoystickID instance);
    int ControllerNumber(SDL_JoystickID instance) const;  // 0 if unknown

    // Controllers do not repeat by themselves: a held direction of the pad goes down again
    // after RepeatDelayMs and then every RepeatIntervalMs, as a held arrow key does at the
    // desktop's usual rate. Called every frame with SDL's clock (milliseconds).
    static constexpr Uint32 RepeatDelayMs = 500;
    static constexpr Uint32 RepeatIntervalMs = 33;
    void RepeatHeldDirections(Input& input, Uint32 nowMs);
    // How long the loop may sleep before the next repeat is due; -1 while nothing is held.
    int MsUntilNextRepeat(Uint32 nowMs) const;

private:
    void Pointer(Input& input, PointerEvent::Kind kind, float windowX, float windowY, int id,
                 KeyCode button = KeyCode::Mouse0);

    Viewport viewport;
    int windowWidth = 1;  // points
    int windowHeight = 1;
    bool mouseDown = false;
    std::map<SDL_JoystickID, int> controllers;
    struct HeldDirection {
        SDL_JoystickID controller;
        SDL_GameControllerButton button;
        bool operator<(const HeldDirection& o) const {
            return controller != o.controller ? controller < o.controller : button < o.button;
        }
    };
    std::map<HeldDirection, Uint32> repeatsDue;  // SDL ticks of each held direction's next repeat
};

}  // namespace Fenwold
