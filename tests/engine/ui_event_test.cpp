/*
 * Checks how an Event calls its listeners: in the order they were added, with changes allowed
 * during a call, and with subscriptions that may live longer than the event.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/event.h"

namespace Fenwold {
namespace {

TEST(Event, ListenersRunInOrderUntilTheirSubscriptionEnds) {
    Event<const std::string&, int> changed;
    std::vector<std::string> calls;
    // AddListener returns an id that has to be passed to RemoveListener, while Subscribe returns
    // an object that ends the listening when it is destroyed.
    const int wired = changed.AddListener(
        [&](const std::string& s, int n) { calls.push_back("a" + s + std::to_string(n)); });
    std::optional<Subscription> scoped = changed.Subscribe(
        [&](const std::string& s, int n) { calls.push_back("b" + s + std::to_string(n)); });
    changed.Invoke("x", 1);
    scoped.reset();  // the owner went away
    changed.Invoke("y", 2);
    changed.RemoveListener(wired);
    changed.Invoke("z", 3);
    EXPECT_EQ(calls, (std::vector<std::string>{"ax1", "bx1", "ay2"}));
    EXPECT_EQ(changed.ListenerCount(), 0u);
}

TEST(Event, ChangesDuringACallApplyFromTheNextListenerOrCall) {
    Event<> ping;
    std::vector<std::string> calls;
    // Declared before the first listener, which captures it by reference, and filled only once
    // that listener is in place.
    Subscription second;
    ping.AddListener([&] {
        calls.push_back("first");
        second.Reset();                                      // removed before its turn: not called
        ping.AddListener([&] { calls.push_back("late"); });  // waits for the next call
    });
    second = ping.Subscribe([&] { calls.push_back("second"); });
    ping.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    calls.clear();
    // Also takes away the "late" listener added during the first call, so the second call reaches
    // nobody.
    ping.RemoveAllListeners();
    ping.Invoke();
    EXPECT_TRUE(calls.empty());
}

TEST(Event, ASubscriptionMayOutliveItsEvent) {
    Subscription kept;
    {
        auto event = std::make_unique<Event<int>>();
        kept = event->Subscribe([](int) {});
        EXPECT_TRUE(kept.Active());
        Subscription moved = std::move(kept);  // moving hands the listening over
        EXPECT_FALSE(kept.Active());
        // Handed back before the block ends. Otherwise kept would be inactive because of the move,
        // and the check below would say nothing about the event's destruction.
        kept = std::move(moved);
    }
    EXPECT_FALSE(kept.Active());
    kept.Reset();  // harmless once the event is gone
}

}  // namespace
}  // namespace Fenwold
