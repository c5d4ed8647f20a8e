#pragma once
// The answer of a call that can fail for a reason worth telling: a value, or why there is
// none. Tools and I/O calls return it instead of a flag beside an out-parameter; the reason
// is a sentence for a log line or a command's message. Outcome<void> is a success or a
// reason.
//
//     Outcome<GameOptions> options = ParseGameOptions(args);
//     if (!options) return Fail(options.Reason());
//     Run(*options);

#include <cassert>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace Fenwold {

// What a failing call returns; converts to any Outcome.
struct Failure {
    std::string reason;
};

template <class T>
class [[nodiscard]] Outcome {
public:
    Outcome(T value) : state(std::in_place_index<0>, std::move(value)) {}
    Outcome(Failure failure) : state(std::in_place_index<1>, std::move(failure.reason)) {}

    bool HasValue() const { return state.index() == 0; }
    explicit operator bool() const { return HasValue(); }

    T& operator*() {
        assert(HasValue());
        return std::get<0>(state);
    }
    const T& operator*() const {
        assert(HasValue());
        return std::get<0>(state);
    }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }

    // Empty when there is a value.
    const std::string& Reason() const {
        static const std::string none;
        return HasValue() ? none : std::get<1>(state);
    }

    // Holds a value equal to other (as std::expected compares with a value).
    template <class U>
    requires(!std::is_same_v<std::remove_cvref_t<U>, Outcome>) friend bool operator==(
        const Outcome& outcome, const U& other) {
        return outcome.HasValue() && *outcome == other;
    }

private:
    std::variant<T, std::string> state;
};

template <>
class [[nodiscard]] Outcome<void> {
public:
    Outcome() = default;
    Outcome(Failure failure) : reason(std::move(failure.reason)), failed(true) {}

    bool HasValue() const { return !failed; }
    explicit operator bool() const { return HasValue(); }
    const std::string& Reason() const { return reason; }

private:
    std::string reason;
    bool failed = false;
};

// The success of an Outcome<void>.
inline Outcome<void> Done() { return {}; }

}  // namespace Fenwold
