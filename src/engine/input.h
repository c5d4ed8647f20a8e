#pragma once
// What the player did since the last frame: keys that went down, keys held, and pointer
// events in screen pixels. The platform layer (or a test) feeds it between frames; the
// scene clears the per-frame part after each frame.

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

class Input {
public:
    bool GetKeyDown(KeyCode key) const { return down.contains(key); }
    bool GetKey(KeyCode key) const { return held.contains(key); }
    bool AnyKeyDown() const { return !down.empty(); }
    const std::set<KeyCode>& KeysDown() const { return down; }

    DeviceType GetDeviceType() const { return deviceType; }
    void SetDeviceType(DeviceType type) { deviceType = type; }

    // Fed by the platform layer or by tests.
    void PressKey(KeyCode key) {
        down.insert(key);
        held.insert(key);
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
        pointerEvents.clear();
        scroll = 0;
    }

private:
    std::set<KeyCode> down;
    std::set<KeyCode> held;
    std::vector<PointerEvent> pointerEvents;
    float scroll = 0;
    DeviceType deviceType = DeviceType::Desktop;
};

}  // namespace Fenwold
