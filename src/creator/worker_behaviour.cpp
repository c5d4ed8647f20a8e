/*
 * Starts a worker and polls its stopped flag each frame, so the finished callback runs on the
 * frame's thread rather than the worker's.
 */
#include "creator/worker_behaviour.h"

#include <cassert>

#include "engine/scene.h"

namespace Fenwold {

WorkerBehaviour& WorkerBehaviour::StartWorker(std::shared_ptr<Worker> worker,
                                              FinishedCallback finishedCallback) {
    Scene* scene = Scene::Active();
    assert(scene && "WorkerBehaviour::StartWorker needs a running scene");
    auto& behaviour = scene->CreateObject("worker").AddComponent<WorkerBehaviour>();
    behaviour.Run(std::move(worker), std::move(finishedCallback));
    return behaviour;
}

void WorkerBehaviour::Run(std::shared_ptr<Worker> newWorker, FinishedCallback callback) {
    worker = std::move(newWorker);
    finishedCallback = std::move(callback);
    worker->StartWorker();
}

void WorkerBehaviour::OnFrame() {
    if (!worker || !worker->Stopped()) return;
    const std::shared_ptr<Worker> finished = worker;  // stays alive through the call
    finishedCallback(finished);
    // With the worker gone, a further OnFrame returns early, so the callback is not repeated
    // should the object still get another frame.
    worker.reset();
    GetScene().Destroy(Object());
}

}  // namespace Fenwold
