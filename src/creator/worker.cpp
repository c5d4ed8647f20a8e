/*
 * Drives the subclass hooks in order on a thread and carries the stop and finish flags between
 * threads.
 */
#include "creator/worker.h"

namespace Fenwold {

Worker::~Worker() { StopAndJoin(); }

void Worker::StartWorker() {
    Join();
    thread = std::thread([this] { Run(); });
}

void Worker::Run() {
    Begin();
    while (!Stopping()) DoWork();
    SetStopped();
}

void Worker::Stop() { stopping.store(true, std::memory_order_relaxed); }

void Worker::Join() {
    // A thread cannot join itself, so the worker's own thread skips the wait, as does a worker
    // never started.
    if (thread.joinable() && thread.get_id() != std::this_thread::get_id()) thread.join();
}

void Worker::StopAndJoin() {
    Stop();
    Join();
}

void Worker::SetStopped() {
    stopped.store(true, std::memory_order_release);
    if (OnStopped) OnStopped();
}

void Worker::SetProgress(float value) { progress.store(value, std::memory_order_relaxed); }

}  // namespace Fenwold
