#pragma once
// A long computation on a thread of its own. The subclass supplies Begin (run once) and
// DoWork (run again and again until a stop is asked for); any thread may ask for a stop
// and read the stop and progress state. They are atomics rather than locked, since the
// search reads the stop flag at nearly every step.

#include <atomic>
#include <functional>
#include <thread>

namespace Fenwold {

class Worker {
public:
    virtual ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    // Starts a new thread whose body is Run and returns at once. A worker runs once:
    // a second start would run Begin, skip DoWork and stop, since a stop is never undone.
    virtual void StartWorker();
    // The thread body: Begin, then DoWork while no stop is asked for, then SetStopped.
    // Public so a tool that owns its threads can run a worker on one of them.
    void Run();
    // Asks for a stop; the current DoWork is not interrupted and looks at Stopping itself.
    void Stop();
    // Waits until the thread started by StartWorker has ended (not for the game's main
    // thread, which only polls Stopped).
    void Join();

    bool Stopping() const { return stopping.load(std::memory_order_relaxed); }
    // Acquires: once true, whatever the worker wrote before it stopped is visible.
    bool Stopped() const { return stopped.load(std::memory_order_acquire); }
    float Progress() const { return progress.load(std::memory_order_relaxed); }

    // Called on the worker thread once the run has ended.
    std::function<void()> OnStopped;

protected:
    Worker() = default;

    virtual void DoWork() = 0;
    virtual void Begin() = 0;
    virtual void SetStopped();

    void SetProgress(float value);
    // For subclass destructors: the thread calls the subclass's hooks, so it must end
    // before the subclass part is gone.
    void StopAndJoin();

private:
    std::atomic<bool> stopping = false;
    std::atomic<bool> stopped = false;
    std::atomic<float> progress = 0;
    std::thread thread;
};

}  // namespace Fenwold
