/*
 * Runs delayed calls, repeated calls and step-by-step routines against the time passed to Run.
 * While Run walks through the entries, new ones collect in a second list and cancelled ones are
 * only flagged; both are settled once the walk is over. Due times count from the last time given
 * to SetNow or Run, not from a clock.
 */
#include "engine/timers.h"

#include <algorithm>

namespace Fenwold {

// A negative wait becomes 0, because a negative waitSeconds marks a step that is not a timed wait.
Routine& Routine::Wait(double seconds) {
    Step s;
    s.waitSeconds = seconds < 0 ? 0 : seconds;
    steps.push_back(std::move(s));
    return *this;
}

Routine& Routine::WaitUntil(std::function<bool()> condition) {
    Step s;
    s.condition = std::move(condition);
    steps.push_back(std::move(s));
    return *this;
}

Routine& Routine::Then(std::function<void()> action) {
    Step s;
    s.action = std::move(action);
    steps.push_back(std::move(s));
    return *this;
}

// A call made from inside a running action goes to the waiting list, so it first comes up in the
// next Run, even with a delay of 0. Appending to entries then could move the entry that Run is
// working on.
TimerId TimerQueue::After(Component* owner, double seconds, std::function<void()> action) {
    Entry e;
    e.id = nextId++;
    e.owner = owner;
    e.due = lastNow + seconds;
    e.action = std::move(action);
    (running ? added : entries).push_back(std::move(e));
    return nextId - 1;
}

TimerId TimerQueue::Every(Component* owner, double firstDelay, double interval,
                          std::function<void()> action) {
    Entry e;
    e.id = nextId++;
    e.owner = owner;
    e.due = lastNow + firstDelay;
    // A negative interval would mean "once", so it becomes 0, which fires on each Run.
    e.interval = interval < 0 ? 0 : interval;
    e.action = std::move(action);
    (running ? added : entries).push_back(std::move(e));
    return nextId - 1;
}

TimerId TimerQueue::Start(Component* owner, Routine routine) {
    Entry e;
    e.id = nextId++;
    e.owner = owner;
    e.isRoutine = true;
    e.routine = std::move(routine);
    e.due = -1;  // the first step is looked at on the next run
    (running ? added : entries).push_back(std::move(e));
    return nextId - 1;
}

// Only sets a flag: erasing here would shift the entries under Run's loop and could destroy the
// action that is calling. An unknown id changes nothing.
void TimerQueue::Cancel(TimerId id) {
    for (auto* list : {&entries, &added})
        for (auto& e : *list)
            if (e.id == id) e.cancelled = true;
}

void TimerQueue::CancelOwnedBy(const Component* owner) {
    for (auto* list : {&entries, &added})
        for (auto& e : *list)
            if (e.owner == owner) e.cancelled = true;
}

bool TimerQueue::IsPending(TimerId id) const {
    for (const auto* list : {&entries, &added})
        for (const auto& e : *list)
            if (e.id == id && !e.cancelled) return true;
    return false;
}

// Carries on through the steps within one run until a wait holds it. A timed wait starts when it
// is reached: Wait(2) reached at 10 sets due to 12, and if the next run comes at 12.1, a following
// Wait(1) lasts until 13.1. A due below 0 means the wait has not started, which relies on scene
// time not being negative. A routine cancelled by its own action stops and counts as finished.
bool TimerQueue::AdvanceRoutine(Entry& e, double now) {
    while (e.step < e.routine.steps.size() && !e.cancelled) {
        Routine::Step& s = e.routine.steps[e.step];
        if (s.waitSeconds >= 0) {
            if (e.due < 0) e.due = now + s.waitSeconds;
            if (now < e.due) return false;
            e.due = -1;
        } else if (s.condition) {
            if (!s.condition()) return false;
        } else if (s.action) {
            s.action();
        }
        ++e.step;
    }
    return true;
}

void TimerQueue::Run(double now) {
    lastNow = now;
    running = true;
    // Index loop: actions may cancel entries; new ones wait in `added`.
    for (size_t i = 0; i < entries.size(); ++i) {
        Entry& e = entries[i];
        if (e.cancelled) continue;
        if (e.isRoutine) {
            if (AdvanceRoutine(e, now)) e.cancelled = true;
            continue;
        }
        if (now < e.due) continue;
        if (e.interval < 0) {
            // Flagged before the call, so IsPending is already false inside the action. The action
            // is moved out and runs from a local variable.
            e.cancelled = true;
            auto action = std::move(e.action);
            action();
        } else {
            // Stepping from the old due time keeps the rhythm: with interval 1 and due 5, a run at
            // 5.2 sets 6. A run at 8.5 would still find 6 in the past, so it sets 9.5 and the
            // missed calls are dropped.
            e.due += e.interval;
            if (e.due <= now) e.due = now + e.interval;  // fell behind: no burst of calls
            e.action();
        }
    }
    running = false;
    // Erasing and joining are left until the loop has ended, as both move entries about.
    std::erase_if(entries, [](const Entry& e) { return e.cancelled; });
    for (auto& e : added)
        if (!e.cancelled) entries.push_back(std::move(e));
    added.clear();
}

}  // namespace Fenwold
