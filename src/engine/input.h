#pragma once
// What the player did since the last frame: keys that went down, keys held, and pointer
// events in screen pixels. The platform layer (or a test) feeds it between frames; the
// scene clears the per-frame part after each frame.

#include <map>
#include <set>
#include <vector>

#include "engine/key_code.h"

namespace Fenwold {

struct PointerEvent {
    // Hover: a mouse moved with no button down. Leave: it left the screen. Touches never hover.
    enum class Kind { Down, Move, Up, Hover, Leave };
    Kind kind = Kind::Down;
    float x = 0;  // screen pixels, origin at the top left
    float y = 0;
    int pointerId = 0;
};

// The modifier keys held when a key went down.
struct KeyModifiers {
    bool ctrl = false;
    bool alt = false;
    bool shift = false;
    bool operator==(const KeyModifiers&) const = default;
};

class Input {
public:
    bool GetKeyDown(KeyCode key) const { return down.contains(key); }
    // Taken from the key's own press, not from what is held when the frame runs: a Ctrl
    // pressed and released within one frame still belongs to the letter typed under it.
    // None for a key that did not go down this frame.
    KeyModifiers KeyDownModifiers(KeyCode key) const {
        auto it = downModifiers.find(key);
        return it == downModifiers.end() ? KeyModifiers{} : it->second;
    }
    bool GetKey(KeyCode key) const { return held.contains(key); }
    bool AnyKeyDown() const { return !down.empty(); }
    const std::set<KeyCode>& KeysDown() const { return down; }

    DeviceType GetDeviceType() const { return deviceType; }
    void SetDeviceType(DeviceType type) { deviceType = type; }

    // Fed by the platform layer or by tests.
    // Without modifiers given, those held at this moment count.
    void PressKey(KeyCode key) { PressKey(key, HeldModifiers()); }
    void PressKey(KeyCode key, KeyModifiers modifiers) {
        down.insert(key);
        held.insert(key);
        downModifiers.try_emplace(key, modifiers);  // the first press of the frame counts
    }
    void ReleaseKey(KeyCode key) { held.erase(key); }
    void PushPointer(const PointerEvent& event) { pointerEvents.push_back(event); }
    // Mouse wheel turns, in lines: positive away from the player (scrolls up).
    void AddScroll(float lines) { scroll += lines; }
    float ScrollDelta() const { return scroll; }

    // Pointer events of this frame, oldest first; the UI event system consumes them.
    const std::vector<PointerEvent>& PointerEvents() const { return pointerEvents; }

    // Called by the scene once the frame is over.
    void EndFrame() {
        down.clear();
        downModifiers.clear();
        pointerEvents.clear();
        scroll = 0;
    }

private:
    KeyModifiers HeldModifiers() const {
        auto any = [this](KeyCode a, KeyCode b) { return held.contains(a) || held.contains(b); };
        return {any(KeyCode::LeftControl, KeyCode::RightControl),
                any(KeyCode::LeftAlt, KeyCode::RightAlt),
                any(KeyCode::LeftShift, KeyCode::RightShift)};
    }

    std::set<KeyCode> down;
    std::map<KeyCode, KeyModifiers> downModifiers;
    std::set<KeyCode> held;
    std::vector<PointerEvent> pointerEvents;
    float scroll = 0;
    DeviceType deviceType = DeviceType::Desktop;
};

}  // namespace Fenwold
