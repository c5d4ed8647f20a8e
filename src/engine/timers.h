#pragma once
// Delayed calls and timed routines owned by a component. They run after the frame hooks,
// on scene time, and are cancelled when their owner is destroyed.

#include <functional>
#include <vector>

namespace Fenwold {

class Component;

using TimerId = int;

// A timed routine: steps run one after another; a wait holds the routine for its frames.
class Routine {
public:
    Routine& Wait(double seconds);
    Routine& WaitUntil(std::function<bool()> condition);
    Routine& Then(std::function<void()> action);

private:
    friend class TimerQueue;
    struct Step {
        double waitSeconds = -1;          // >= 0: a timed wait
        std::function<bool()> condition;  // set: wait until true
        std::function<void()> action;     // set: run once
    };
    std::vector<Step> steps;
};

class TimerQueue {
public:
    // Runs action once, the first frame at or after `seconds` from now.
    TimerId After(Component* owner, double seconds, std::function<void()> action);
    // Runs action every `interval` seconds (at most once a frame), first after `firstDelay`.
    TimerId Every(Component* owner, double firstDelay, double interval,
                  std::function<void()> action);
    TimerId Start(Component* owner, Routine routine);
    void Cancel(TimerId id);
    void CancelOwnedBy(const Component* owner);
    bool IsPending(TimerId id) const;
    size_t PendingCount() const { return entries.size(); }

    // Called by the scene: the frame's time as soon as it is known, then the run after the
    // frame hooks.
    void SetNow(double now) { lastNow = now; }
    void Run(double now);

private:
    struct Entry {
        TimerId id = 0;
        const Component* owner = nullptr;
        double due = 0;
        double interval = -1;  // < 0: once
        std::function<void()> action;
        Routine routine;
        size_t step = 0;
        bool isRoutine = false;
        bool cancelled = false;
    };
    bool AdvanceRoutine(Entry& entry, double now);  // true when finished

    std::vector<Entry> entries;
    std::vector<Entry> added;  // made while running; joined after the run
    TimerId nextId = 1;
    double lastNow = 0;
    bool running = false;
};

}  // namespace Fenwold
