/*
 * Turns the frame's pointer events into calls on the handlers under the pointer and keeps track of
 * what the mouse rests over. ProcessFrame lays the canvases out when there are events, sends each
 * one through HandlePointer to Down, Move or Up, then refreshes the hover state. Down hit-tests
 * once and stores the handlers it resolved in a Press, so later moves and the release go to the
 * elements first pressed, wherever the pointer is by then. Handlers are held as weak references
 * and may change the list of presses, so callbacks run on copied handler lists.
 */
#include "engine/ui/event_system.h"

#include <algorithm>
#include <memory>

#include "engine/input.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/layout_group.h"

namespace Fenwold {

namespace {
using Handlers = std::vector<WeakRef<PointerHandler>>;

Handlers HandlersOn(const SceneObject& object, PointerKind kind) {
    Handlers found;
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        auto* h = dynamic_cast<PointerHandler*>(&object.ComponentAt(i));
        if (h && h->Handles(kind)) found.emplace_back(h);
    }
    return found;
}

// The handlers of the nearest element on the hit path that takes this kind. An element
// in a group that is not interactive swallows the event.
Handlers Resolve(const HitResult& hit, PointerKind kind) {
    // Each kind is resolved by itself, so a press on a button inside a draggable list can give the
    // click to the button and the drag to the list.
    for (size_t i = hit.path.size(); i-- > 0;) {
        Handlers found = HandlersOn(*hit.path[i].object, kind);
        if (found.empty()) continue;
        if (!hit.path[i].interactive) return {};
        return found;
    }
    return {};
}

template <class Call>
void Deliver(const Handlers& handlers, Call call) {
    for (const auto& ref : handlers)
        if (PointerHandler* h = ref.Get()) call(*h);
}
bool IsMouseButton(KeyCode key) { return key >= KeyCode::Mouse0 && key <= KeyCode::Mouse6; }
}  // namespace

EventSystem& EventSystem::Install(Scene& scene) {
    if (EventSystem* existing = Of(scene)) return *existing;
    std::shared_ptr<EventSystem> made(new EventSystem(scene));
    scene.SetService<EventSystem>(made);
    EventSystem* self = made.get();
    // The early return above keeps this hook from being added twice; a second one would handle
    // each frame's events twice.
    scene.AddFrameHook(FramePhase::BeforeComponents, [self] { self->ProcessFrame(); });
    return *self;
}

EventSystem* EventSystem::Of(const Scene& scene) { return scene.Service<EventSystem>(); }

void EventSystem::SetSelected(Button* button) { selected = button; }

void EventSystem::ProcessFrame() {
    // A handler may push more events; copy the frame's list first.
    const std::vector<PointerEvent> events = scene.GetInput().PointerEvents();
    if (!events.empty()) {
        ApplyLayout(scene);
        for (const PointerEvent& e : events) HandlePointer(e);
    }
    for (const PointerEvent& e : events)
        if (e.pointerId == 0 &&
            (e.kind == PointerEvent::Kind::Hover || e.kind == PointerEvent::Kind::Move))
            keysSinceMouse = false;
    // Runs after the mouse check, so a key pressed in the same frame as a mouse move still hides
    // the hover look. Mouse buttons are left out, or a click would hide it too.
    for (KeyCode key : scene.GetInput().KeysDown())
        if (!IsMouseButton(key)) keysSinceMouse = true;
    UpdateHover();
}

void EventSystem::UpdateHover() {
    hovered = nullptr;
    overPressable = false;
    if (!mouseOnScreen || keysSinceMouse) return;
    const HitResult hit = HitTest(scene, mousePosition);
    if (!hit.target) return;
    for (PointerKind kind : {PointerKind::Click, PointerKind::Press})
        for (const auto& ref : Resolve(hit, kind)) {
            PointerHandler* handler = ref.Get();
            auto* button = dynamic_cast<Button*>(handler);
            // A button counts only when it is interactable with its hover look on; any other live
            // handler sets overPressable but never hovered.
            if (button ? !button->IsInteractable() || !button->hoverLook : handler == nullptr)
                continue;
            overPressable = true;
            if (button && !hovered.Get()) hovered = button;
        }
}

// The result points into presses and is invalid once an entry is added or removed.
EventSystem::Press* EventSystem::Find(int pointerId) {
    auto it = std::find_if(presses.begin(), presses.end(),
                           [pointerId](const Press& p) { return p.pointerId == pointerId; });
    return it == presses.end() ? nullptr : &*it;
}

bool EventSystem::IsPointerDown(int pointerId) const {
    return std::any_of(presses.begin(), presses.end(),
                       [pointerId](const Press& p) { return p.pointerId == pointerId; });
}

void EventSystem::HandlePointer(const PointerEvent& event) {
    // The mouse is pointer 0; its presses move it too, once it has hovered.
    if (event.kind == PointerEvent::Kind::Hover) mouseOnScreen = true;
    if (event.kind == PointerEvent::Kind::Leave) mouseOnScreen = false;
    if (event.pointerId == 0 && mouseOnScreen) mousePosition = {event.x, event.y};
    PointerData data;
    data.pointerId = event.pointerId;
    data.position = {event.x, event.y};
    Press* press = Find(event.pointerId);
    if (press) {
        data.pressPosition = press->pressPosition;
        data.delta = data.position - press->lastPosition;
    }
    switch (event.kind) {
        case PointerEvent::Kind::Down:
            // Up erases the entry, so press must not be used after this call.
            if (press) Up(*press, data);  // a lost up: finish the old press first
            data.pressPosition = data.position;
            data.delta = {};
            Down(data);
            break;
        case PointerEvent::Kind::Move:
            if (press) Move(*press, data);
            break;
        case PointerEvent::Kind::Up:
            if (press) Up(*press, data);
            break;
        case PointerEvent::Kind::Hover:
        case PointerEvent::Kind::Leave:
            break;
    }
}

void EventSystem::Down(const PointerData& data) {
    const HitResult hit = HitTest(scene, data.position);
    Press press;
    press.pointerId = data.pointerId;
    press.pressPosition = data.position;
    press.lastPosition = data.position;
    if (hit.target) {
        press.pressHandlers = Resolve(hit, PointerKind::Press);
        press.dragHandlers = Resolve(hit, PointerKind::Drag);
        press.clickHandlers = Resolve(hit, PointerKind::Click);
    }
    // Copied before the move empties press. The entry is stored before the calls, so IsPointerDown
    // is already true inside OnPointerDown.
    const Handlers toCall = press.pressHandlers;
    presses.push_back(std::move(press));
    Deliver(toCall, [&](PointerHandler& h) { h.OnPointerDown(data); });
}

void EventSystem::Move(Press& press, const PointerData& data) {
    press.lastPosition = data.position;
    // A handler may add or remove presses and leave the reference dangling, so press is not
    // touched once the calls begin.
    const Handlers handlers = press.dragHandlers;
    const bool begin = !press.dragging;
    press.dragging = true;
    if (begin) Deliver(handlers, [&](PointerHandler& h) { h.OnBeginDrag(data); });
    Deliver(handlers, [&](PointerHandler& h) { h.OnDrag(data); });
}

void EventSystem::Up(Press& pressRef, const PointerData& data) {
    // Handlers may press again or end other pointers; work on a copy taken out of the list.
    const Press press = pressRef;
    // Erased before the callbacks, so IsPointerDown is already false for this pointer when
    // OnEndDrag or OnPointerUp starts.
    std::erase_if(presses, [&](const Press& p) { return p.pointerId == press.pointerId; });
    if (press.dragging) Deliver(press.dragHandlers, [&](PointerHandler& h) { h.OnEndDrag(data); });
    Deliver(press.pressHandlers, [&](PointerHandler& h) { h.OnPointerUp(data); });
    if (press.clickHandlers.empty()) return;
    // Tested after the handlers above ran, so the click sees the tree as they left it. It needs
    // the same first click handler under the release as under the press; leaving the element and
    // coming back still counts.
    const Handlers atUp = Resolve(HitTest(scene, data.position), PointerKind::Click);
    if (atUp.empty() || atUp.front().Get() == nullptr ||
        !(atUp.front() == press.clickHandlers.front()))
        return;
    Deliver(press.clickHandlers, [&](PointerHandler& h) { h.OnPointerClick(data); });
}

}  // namespace Fenwold
