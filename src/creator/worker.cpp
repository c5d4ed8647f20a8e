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

void Worker::Stop() {
    std::lock_guard lock(stopLock);
    stopping = true;
}

void Worker::Join() {
    if (thread.joinable() && thread.get_id() != std::this_thread::get_id()) thread.join();
}

void Worker::StopAndJoin() {
    Stop();
    Join();
}

bool Worker::Stopping() const {
    std::lock_guard lock(stopLock);
    return stopping;
}

bool Worker::Stopped() const {
    std::lock_guard lock(stopLock);
    return stopped;
}

float Worker::Progress() const {
    std::lock_guard lock(progressLock);
    return progress;
}

void Worker::SetStopped() {
    {
        std::lock_guard lock(stopLock);
        stopped = true;
    }
    if (OnStopped) OnStopped();
}

void Worker::SetProgress(float value) {
    std::lock_guard lock(progressLock);
    progress = value;
}

}  // namespace Fenwold
