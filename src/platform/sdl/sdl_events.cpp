/*
 * Turns SDL events into calls on Input and returns a WindowSignal for what concerns the window or
 * the application. Translate handles one event at a time, and Pointer maps mouse and finger
 * positions through the viewport on the way. Held d-pad directions are stored with their next due
 * time; SDL repeats no controller buttons, so the caller has to run RepeatHeldDirections, and
 * MsUntilNextRepeat tells how long it can wait. A controller must be added before its buttons map
 * to a number other than 0.
 */
#include "platform/sdl/sdl_events.h"

#include <algorithm>
#include <string_view>

#include "engine/front_end_host.h"
#include "platform/sdl/sdl_key_map.h"

namespace Fenwold {

namespace {
// Tests physical keys, so the keyboard layout does not matter. KMOD_ALT matches either Alt key.
bool IsFullScreenToggle(const SDL_Keysym& key) {
    if (key.scancode == SDL_SCANCODE_F11) return true;
    const bool enter = key.scancode == SDL_SCANCODE_RETURN || key.scancode == SDL_SCANCODE_KP_ENTER;
    return enter && (key.mod & KMOD_ALT) != 0;
}

// Held arrows move on at the system's repeat rate; every other key acts once per press
// (a held Enter must not press again and again, nor a held digit fill the row).
bool RepeatsWhenHeld(SDL_Scancode scancode) {
    return scancode == SDL_SCANCODE_UP || scancode == SDL_SCANCODE_DOWN ||
           scancode == SDL_SCANCODE_LEFT || scancode == SDL_SCANCODE_RIGHT;
}

bool IsDirection(SDL_GameControllerButton button) {
    return button == SDL_CONTROLLER_BUTTON_DPAD_UP || button == SDL_CONTROLLER_BUTTON_DPAD_DOWN ||
           button == SDL_CONTROLLER_BUTTON_DPAD_LEFT || button == SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
}

KeyModifiers ModifiersOf(const SDL_Keysym& key) {
    // Filled by position: control, alt, shift must stay in the order KeyModifiers takes them.
    return {(key.mod & KMOD_CTRL) != 0, (key.mod & KMOD_ALT) != 0, (key.mod & KMOD_SHIFT) != 0};
}
}  // namespace

void SdlEventTranslator::SetWindowSize(int widthPoints, int heightPoints) {
    windowWidth = std::max(widthPoints, 1);
    windowHeight = std::max(heightPoints, 1);
}

void SdlEventTranslator::Pointer(Input& input, PointerEvent::Kind kind, float windowX,
                                 float windowY, int id, KeyCode button) {
    FeedPointer(input, {kind, viewport.ScreenX(windowX), viewport.ScreenY(windowY), id}, button);
}

int SdlEventTranslator::AddController(SDL_JoystickID instance) {
    // An instance already known keeps its number. A new one gets the lowest free number from 1,
    // since ControllerNumber returns 0 for unknown: with 1 and 3 in use it gets 2.
    if (int known = ControllerNumber(instance)) return known;
    int number = 1;
    for (bool taken = true; taken; ++number) {
        taken = std::any_of(controllers.begin(), controllers.end(),
                            [&](const auto& entry) { return entry.second == number; });
        if (!taken) break;
    }
    controllers[instance] = number;
    return number;
}

void SdlEventTranslator::RemoveController(SDL_JoystickID instance) {
    controllers.erase(instance);
    // A direction still waiting here would otherwise go on repeating for a controller that no
    // longer has a number.
    std::erase_if(repeatsDue,
                  [instance](const auto& held) { return held.first.controller == instance; });
}

void SdlEventTranslator::RepeatHeldDirections(Input& input, Uint32 nowMs) {
    for (auto& [held, due] : repeatsDue) {
        // The macro looks at the signed difference, so the test holds when the tick counter wraps.
        if (SDL_TICKS_PASSED(nowMs, due) == SDL_FALSE) continue;
        for (KeyCode k : KeysForControllerButton(ControllerNumber(held.controller), held.button))
            input.PressKey(k);
        // Kept to the interval, but one repeat a frame at most: a stalled frame does not fire
        // a burst of moves.
        due += RepeatIntervalMs;
        // Were the interval 100 ms and the due time 1000, a call at 1030 would set the next to
        // 1100, while a call at 1350 would find 1100 passed as well and set 1450.
        if (SDL_TICKS_PASSED(nowMs, due)) due = nowMs + RepeatIntervalMs;
    }
}

// Gives -1 when no direction is held and 0 when a repeat is already due, so callers must tell the
// two apart; otherwise the shortest wait in milliseconds.
int SdlEventTranslator::MsUntilNextRepeat(Uint32 nowMs) const {
    int soonest = -1;
    for (const auto& [held, due] : repeatsDue) {
        // A due time not yet passed is less than 2^31 ms ahead, so the unsigned difference fits an
        // int even across a wrap.
        const int wait = SDL_TICKS_PASSED(nowMs, due) ? 0 : static_cast<int>(due - nowMs);
        if (soonest < 0 || wait < soonest) soonest = wait;
    }
    return soonest;
}

int SdlEventTranslator::ControllerNumber(SDL_JoystickID instance) const {
    auto it = controllers.find(instance);
    return it == controllers.end() ? 0 : it->second;
}

WindowSignal SdlEventTranslator::Translate(const SDL_Event& event, Input& input) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            return WindowSignal::Quit;
        case SDL_APP_WILLENTERBACKGROUND:
            return WindowSignal::Paused;
        case SDL_APP_DIDENTERFOREGROUND:
            return WindowSignal::Resumed;
        // Either event means that texture contents are lost and must be made again, so both give
        // one signal.
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            return WindowSignal::DeviceReset;

        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    return WindowSignal::FocusGained;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    return WindowSignal::FocusLost;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    return WindowSignal::Paused;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    return WindowSignal::Resumed;
                // Moving to a display of another pixel density changes the drawable too.
                case SDL_WINDOWEVENT_DISPLAY_CHANGED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    return WindowSignal::Resized;
                case SDL_WINDOWEVENT_CLOSE:
                    return WindowSignal::Quit;
                case SDL_WINDOWEVENT_EXPOSED:
                    return WindowSignal::Redraw;
                case SDL_WINDOWEVENT_LEAVE:
                    // Leaving has no position, so the zeros skip the viewport mapping.
                    input.PushPointer({PointerEvent::Kind::Leave, 0, 0, 0});
                    return WindowSignal::None;
                default:
                    return WindowSignal::None;
            }

        case SDL_KEYDOWN:
            // This test comes before the toggle, or holding F11 would flip full screen again and
            // again.
            if (event.key.repeat && !RepeatsWhenHeld(event.key.keysym.scancode))
                return WindowSignal::None;
            // Returning here keeps the Enter of Alt+Enter from also being pressed as a key.
            if (IsFullScreenToggle(event.key.keysym)) return WindowSignal::ToggleFullScreen;
            for (KeyCode k : KeysForKeyboard(event.key.keysym.sym, event.key.keysym.scancode))
                input.PressKey(k, ModifiersOf(event.key.keysym));
            return WindowSignal::None;
        case SDL_KEYUP:
            // Releases pass without the filters above, so a key pressed earlier is let go whatever
            // modifiers are down by now.
            for (KeyCode k : KeysForKeyboard(event.key.keysym.sym, event.key.keysym.scancode))
                input.ReleaseKey(k);
            return WindowSignal::None;

        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const int number = ControllerNumber(event.cbutton.which);
            const auto button = static_cast<SDL_GameControllerButton>(event.cbutton.button);
            if (IsDirection(button)) {
                const HeldDirection held{event.cbutton.which, button};
                // The delay counts from the event's own timestamp, so time spent in the queue does
                // not lengthen it. The first press is sent below, and the release ends the
                // repeats.
                if (event.type == SDL_CONTROLLERBUTTONDOWN)
                    repeatsDue[held] = event.cbutton.timestamp + RepeatDelayMs;
                else
                    repeatsDue.erase(held);
            }
            for (KeyCode k : KeysForControllerButton(number, button)) {
                if (event.type == SDL_CONTROLLERBUTTONDOWN)
                    input.PressKey(k);
                else
                    input.ReleaseKey(k);
            }
            return WindowSignal::None;
        }

        // Touch comes as finger events; SDL's mouse copies of them are skipped.
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) return WindowSignal::None;
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            const KeyCode key = KeyForMouseButton(event.button.button);
            // Only the primary button points; the others are keys alone.
            if (event.button.button != SDL_BUTTON_LEFT || mouseDown == down) {
                if (key != KeyCode::None) down ? input.PressKey(key) : input.ReleaseKey(key);
                return WindowSignal::None;
            }
            // Mouse motion reads this to choose between Move, a drag, and Hover.
            mouseDown = down;
            Pointer(input, down ? PointerEvent::Kind::Down : PointerEvent::Kind::Up,
                    static_cast<float>(event.button.x), static_cast<float>(event.button.y), 0, key);
            return WindowSignal::None;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return WindowSignal::None;
            Pointer(input, mouseDown ? PointerEvent::Kind::Move : PointerEvent::Kind::Hover,
                    static_cast<float>(event.motion.x), static_cast<float>(event.motion.y), 0);
            return WindowSignal::None;
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return WindowSignal::None;
            // Flipped means the system has reversed the sign, and negating undoes it: a flipped -1
            // scrolls like a plain 1.
            const int lines =
                event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
            input.AddScroll(static_cast<float>(lines));
            return WindowSignal::None;
        }
        // Characters whose keys differ between layouts come as typed text.
        case SDL_TEXTINPUT:
            // Typed text has no release event, so press and release are sent together. Text with
            // more than this one character does not match.
            if (std::string_view(event.text.text) == "?") {
                input.PressKey(KeyCode::Question);
                input.ReleaseKey(KeyCode::Question);
            }
            return WindowSignal::None;

        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const auto kind = event.type == SDL_FINGERDOWN ? PointerEvent::Kind::Down
                              : event.type == SDL_FINGERUP ? PointerEvent::Kind::Up
                                                           : PointerEvent::Kind::Move;
            // Finger positions are fractions of the window: 0.5 across 800 points is 400. The id
            // is the low 16 bits plus 1, so finger 0 becomes 1 and id 0 stays the mouse's.
            Pointer(input, kind, event.tfinger.x * static_cast<float>(windowWidth),
                    event.tfinger.y * static_cast<float>(windowHeight),
                    1 + static_cast<int>(event.tfinger.fingerId & 0xffff));
            return WindowSignal::None;
        }
        default:
            return WindowSignal::None;
    }
}

}  // namespace Fenwold
