#pragma once
// Notifications as typed lists of callbacks.
//
// Subscribe() returns a Subscription that ends the listening when it goes away, so a
// component that keeps it as a member is never called after it is destroyed. AddListener()
// is for wiring that lives as long as the event itself (buttons wired when the scene is
// built). Either kind may be added or removed while the event is being raised: a listener
// removed during a call is not called afterwards, one added during a call waits for the
// next one.

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Fenwold {

namespace detail {
class EventStateBase {
public:
    virtual ~EventStateBase() = default;
    virtual void Remove(int id) = 0;
};
}  // namespace detail

class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::EventStateBase> state, int id)
        : owner(std::move(state)), listenerId(id) {}
    Subscription(Subscription&& other) noexcept { *this = std::move(other); }
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            owner = std::move(other.owner);
            listenerId = std::exchange(other.listenerId, 0);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    // Stops listening; harmless when the event is already gone.
    void Reset() {
        if (auto state = owner.lock()) state->Remove(listenerId);
        owner.reset();
        listenerId = 0;
    }
    bool Active() const { return listenerId != 0 && !owner.expired(); }

private:
    std::weak_ptr<detail::EventStateBase> owner;
    int listenerId = 0;
};

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Subscription Subscribe(Listener listener) {
        const int id = state->Add(std::move(listener));
        return Subscription(state, id);
    }
    // Returns an id for RemoveListener.
    int AddListener(Listener listener) { return state->Add(std::move(listener)); }
    void RemoveListener(int id) { state->Remove(id); }
    void RemoveAllListeners() { state->slots.clear(); }
    size_t ListenerCount() const { return state->slots.size(); }

    // Calls every listener in the order they were added.
    void Invoke(Args... args) const {
        auto keep = state;  // a listener may destroy the event's owner
        const auto snapshot = keep->slots;
        for (const auto& slot : snapshot)
            if (slot->connected) slot->call(args...);
    }

private:
    struct Slot {
        int id = 0;
        Listener call;
        bool connected = true;
    };
    struct State final : detail::EventStateBase {
        std::vector<std::shared_ptr<Slot>> slots;
        int nextId = 1;
        int Add(Listener listener) {
            slots.push_back(std::make_shared<Slot>(Slot{nextId, std::move(listener), true}));
            return nextId++;
        }
        void Remove(int id) override {
            std::erase_if(slots, [id](const std::shared_ptr<Slot>& s) {
                if (s->id != id) return false;
                s->connected = false;
                return true;
            });
        }
    };
    std::shared_ptr<State> state = std::make_shared<State>();
};

}  // namespace Fenwold
