#pragma once
// Watches one worker from the main thread, once per frame, and hands it to a callback on
// the main thread after it has stopped; then removes the scene object it sits on.

#include <functional>
#include <memory>

#include "creator/worker.h"
#include "engine/component.h"

namespace Fenwold {

class WorkerBehaviour : public Component {
public:
    using FinishedCallback = std::function<void(const std::shared_ptr<Worker>&)>;

    // Creates a scene object "worker" in the active scene with a behaviour that watches
    // the worker, and starts the worker. The callback must be set.
    static WorkerBehaviour& StartWorker(std::shared_ptr<Worker> worker,
                                        FinishedCallback finishedCallback);
    // The same on an existing behaviour.
    void Run(std::shared_ptr<Worker> worker, FinishedCallback finishedCallback);

    const std::shared_ptr<Worker>& GetWorker() const { return worker; }

protected:
    void OnFrame() override;

private:
    std::shared_ptr<Worker> worker;
    FinishedCallback finishedCallback;
};

}  // namespace Fenwold
