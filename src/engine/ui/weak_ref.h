#pragma once
// Non-owning references that notice when their target is gone. A class that others must be
// able to hold without dangling (a button the event system keeps selected, a themed
// element a manager keeps registered) derives from Trackable; holders keep a WeakRef.

#include <memory>

namespace Fenwold {

class Trackable {
public:
    Trackable() = default;
    // A copy is a different object with its own lifetime.
    Trackable(const Trackable&) : token(std::make_shared<char>()) {}
    Trackable& operator=(const Trackable&) { return *this; }
    virtual ~Trackable() = default;

private:
    template <class T>
    friend class WeakRef;
    std::shared_ptr<char> token = std::make_shared<char>();
};

template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* target) : alive(target ? target->Trackable::token : nullptr), ptr(target) {}

    T* Get() const { return alive.expired() ? nullptr : ptr; }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const WeakRef& other) const { return Get() == other.Get(); }

private:
    std::weak_ptr<char> alive;
    T* ptr = nullptr;
};

}  // namespace Fenwold
