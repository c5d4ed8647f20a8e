// Cost of the front end on the game scene: a headless frame (scene, layout, event system),
// reading the UI into a draw list, and a frame drawn by the software renderer.

#include <benchmark/benchmark.h>

#include "app/game_scene.h"
#include "app/headless_driver.h"
#include "app/headless_platform.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "platform/sdl/software_screen.h"
#include "engine/ui/ui_draw_list.h"
#include "engine/ui/viewport.h"

namespace {

using namespace Fenwold;
using namespace Fenwold::Sudoku;

struct GameSceneRun {
    explicit GameSceneRun(int width = 540, int height = 960) {
        Log::SetStderrEnabled(false);
        scene.SetService(std::make_shared<AudioOutput>());
        EventSystem::Install(scene);
        BuildGameScene(scene, DefaultSceneConfig());
        driver = std::make_unique<HeadlessDriver>(scene, platform,
                                                  HeadlessOptions{false, width, height});
        driver->Frames(2);
    }
    Scene scene;
    HeadlessPlatform platform{"English"};
    std::unique_ptr<HeadlessDriver> driver;
};

void BM_HeadlessFrame(benchmark::State& state) {
    GameSceneRun run;
    for (auto _ : state) run.driver->Frames(1);
    state.SetItemsProcessed(state.iterations());  // frames per second of CPU time
}
BENCHMARK(BM_HeadlessFrame);

void BM_BuildDrawList(benchmark::State& state) {
    GameSceneRun run;
    for (auto _ : state) benchmark::DoNotOptimize(BuildDrawList(run.scene));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BuildDrawList);

// One software-rendered frame: clear, every shape and label (text from the cache).
void BM_SoftwareRenderedFrame(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = width * 16 / 9;
    GameSceneRun run(width, height);
    std::string error;
    auto screen = SoftwareScreen::Create(width, height, error);
    if (!screen) {
        state.SkipWithError(error.c_str());
        return;
    }
    const Viewport viewport = FitPortrait(width, height, 1);
    for (auto _ : state) screen->Draw(run.scene, viewport);
    state.SetItemsProcessed(state.iterations());
    state.counters["rasterised_texts"] = static_cast<double>(screen->Text().Rasterisations());
}
BENCHMARK(BM_SoftwareRenderedFrame)->Arg(540)->Arg(1080)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
