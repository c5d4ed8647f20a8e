#pragma once
// Receivers of pointer events. A component that wants taps derives from Component and
// PointerHandler and says which kinds it takes; each kind goes to the nearest element,
// from the one hit upwards, that has a handler taking it.
//   Press: down, and the matching up (delivered even when the finger has moved away).
//   Click: a down and an up whose nearest click handler is the same.
//   Drag: begin (first move after the down), every move, end (the up).

#include "engine/ui/geometry.h"
#include "engine/ui/weak_ref.h"

namespace Fenwold {

struct PointerData {
    int pointerId = 0;
    Vec2 position;       // screen pixels, origin top left
    Vec2 pressPosition;  // where this pointer went down
    Vec2 delta;          // moved since its previous event
};

enum class PointerKind { Press = 1, Click = 2, Drag = 4 };

class PointerHandler : public Trackable {
public:
    // Bit set of PointerKind values.
    virtual int HandledKinds() const = 0;
    bool Handles(PointerKind kind) const { return (HandledKinds() & static_cast<int>(kind)) != 0; }

    virtual void OnPointerDown(const PointerData&) {}
    virtual void OnPointerUp(const PointerData&) {}
    virtual void OnPointerClick(const PointerData&) {}
    virtual void OnBeginDrag(const PointerData&) {}
    virtual void OnDrag(const PointerData&) {}
    virtual void OnEndDrag(const PointerData&) {}
};

constexpr int operator|(PointerKind a, PointerKind b) {
    return static_cast<int>(a) | static_cast<int>(b);
}

}  // namespace Fenwold
