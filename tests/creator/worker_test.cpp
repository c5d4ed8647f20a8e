#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "creator/sudoku_creator_worker.h"
#include "creator/worker_behaviour.h"
#include "engine/scene.h"

namespace Fenwold {
namespace {

// Counts its hooks; stops itself after stopAfter calls of DoWork (0: never by itself).
class CountingWorker : public Worker {
public:
    explicit CountingWorker(int stopAfterCalls = 1) : stopAfter(stopAfterCalls) {}
    ~CountingWorker() override { StopAndJoin(); }

    std::atomic<int> begins = 0;
    std::atomic<int> works = 0;

protected:
    void Begin() override { ++begins; }
    void DoWork() override {
        if (++works == stopAfter) Stop();
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }

private:
    int stopAfter;
};

// Runs frames until the worker's callback came or about two seconds have passed.
template <class Done>
void RunFramesUntil(Scene& scene, Done done) {
    for (int i = 0; i < 2000 && !done(); ++i) {
        scene.RunFrame(0.016f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

TEST(Worker, StopInsideFirstDoWorkRunsEachHookOnceAndIsReportedOnALaterFrame) {
    Scene scene;
    scene.FinishBuild();
    auto worker = std::make_shared<CountingWorker>(1);
    std::atomic<bool> stoppedOnWorkerThread = false;
    const auto mainThread = std::this_thread::get_id();
    worker->OnStopped = [&] { stoppedOnWorkerThread = std::this_thread::get_id() != mainThread; };
    int calls = 0;
    std::shared_ptr<Worker> reported;
    WorkerBehaviour::StartWorker(worker, [&](const std::shared_ptr<Worker>& w) {
        ++calls;
        reported = w;
    });
    ASSERT_NE(scene.FindByName("worker"), nullptr);
    RunFramesUntil(scene, [&] { return calls > 0; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(reported, worker);
    EXPECT_EQ(worker->begins, 1);
    EXPECT_EQ(worker->works, 1);
    EXPECT_TRUE(worker->Stopped());
    EXPECT_TRUE(stoppedOnWorkerThread);
    for (int i = 0; i < 5; ++i) scene.RunFrame(0.016f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(scene.FindByName("worker"), nullptr);
}

TEST(Worker, StopBeforeStartRunsBeginButNoWork) {
    CountingWorker worker(0);
    worker.Stop();
    worker.Stop();  // asking twice is asking once
    EXPECT_TRUE(worker.Stopping());
    EXPECT_FALSE(worker.Stopped());
    worker.StartWorker();
    worker.Join();
    EXPECT_EQ(worker.begins, 1);
    EXPECT_EQ(worker.works, 0);
    EXPECT_TRUE(worker.Stopped());
    EXPECT_FLOAT_EQ(worker.Progress(), 0.0f);
}

TEST(Worker, OutsideStopEndsTheLoopAfterTheCurrentWork) {
    CountingWorker worker(0);
    worker.StartWorker();
    while (worker.works < 3) std::this_thread::yield();
    worker.Stop();
    worker.Join();
    const int works = worker.works;
    EXPECT_GE(works, 3);
    EXPECT_TRUE(worker.Stopped());
    // A stop is never undone: a second run begins again but does no work.
    worker.StartWorker();
    worker.Join();
    EXPECT_EQ(worker.begins, 2);
    EXPECT_EQ(worker.works, works);
}

TEST(WorkerBehaviour, WithoutAWorkerDoesNothingEachFrame) {
    Scene scene;
    auto& behaviour = scene.CreateObject("idle").AddComponent<WorkerBehaviour>();
    scene.FinishBuild();
    for (int i = 0; i < 3; ++i) scene.RunFrame(0.016f);
    EXPECT_EQ(behaviour.GetWorker(), nullptr);
    EXPECT_NE(scene.FindByName("idle"), nullptr);
}

TEST(WorkerBehaviour, RunOnAnExistingBehaviourReportsAndRemovesItsObject) {
    Scene scene;
    auto& behaviour = scene.CreateObject("mine").AddComponent<WorkerBehaviour>();
    scene.FinishBuild();
    auto worker = std::make_shared<CountingWorker>(2);
    int calls = 0;
    behaviour.Run(worker, [&](const std::shared_ptr<Worker>&) { ++calls; });
    RunFramesUntil(scene, [&] { return calls > 0; });
    scene.RunFrame(0.016f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(worker->works, 2);
    EXPECT_EQ(scene.FindByName("mine"), nullptr);
}

TEST(Worker, StopDuringALongCreatorSearchEndsWithinOneSearchCall) {
    // A 25 × 25 grid with no time limit: the first attempt's full-grid search never ends by
    // itself within this test, so only the stop can end it. Ending in the same attempt
    // shows the search itself heeded the stop, not the loop between attempts.
    Scene scene;
    scene.FinishBuild();
    auto creator = std::make_shared<Sudoku::SudokuCreatorWorker>();
    creator->BoxRows = 5;
    creator->BoxCols = 5;
    creator->Seed = 3;
    int calls = 0;
    WorkerBehaviour::StartWorker(creator, [&](const std::shared_ptr<Worker>&) { ++calls; });
    while (creator->Attempts() == 0) std::this_thread::yield();
    EXPECT_FALSE(creator->Stopped());
    creator->Stop();
    creator->Join();
    EXPECT_TRUE(creator->Stopped());
    EXPECT_EQ(creator->Attempts(), 1);
    EXPECT_FALSE(creator->PuzzleAccepted());
    RunFramesUntil(scene, [&] { return calls > 0; });
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace Fenwold
