// Cost of the front end on the game scene: a headless frame (scene, layout, event system),
// reading the UI into a draw list, and a frame drawn by the software renderer; the same for
// the largest board the game accepts, 25 × 25 with every note shown, against a 16.7 ms frame.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/game_scene.h"
#include "app/headless_driver.h"
#include "app/headless_platform.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_draw_list.h"
#include "engine/ui/viewport.h"
#include "game/game_manager.h"
#include "game/puzzle_data.h"
#include "platform/sdl/software_screen.h"

namespace {

using namespace Fenwold;
using namespace Fenwold::Sudoku;

struct GameSceneRun {
    explicit GameSceneRun(int width = 540, int height = 960) {
        Log::SetStderrEnabled(false);
        scene.SetService(std::make_shared<AudioOutput>());
        EventSystem::Install(scene);
        game = BuildGameScene(scene, DefaultSceneConfig()).game;
        driver = std::make_unique<HeadlessDriver>(scene, platform,
                                                  HeadlessOptions{false, width, height, {}});
        driver->Frames(2);
    }
    Scene scene;
    HeadlessPlatform platform{"English"};
    std::unique_ptr<HeadlessDriver> driver;
    GameManager* game = nullptr;
};

// A board of box × box boxes without clues, every cell showing all its notes or none. The
// largest accepted board full of notes has the most views a board can have (625 cells,
// 15,625 note labels).
PuzzleData BoardOfNotes(int box, bool notes) {
    const int size = box * box;
    std::string text = "1," + std::to_string(box) + "," + std::to_string(box);
    for (int r = 0; r < size; ++r)
        for (int c = 0; c < size; ++c) text += "," + std::to_string((r * box + r / box + c) % size);
    PuzzleData puzzle(text, 0, "champion");
    std::vector<int> all;
    for (int n = 1; n <= size; ++n) all.push_back(n);
    for (auto& row : puzzle.cellDatas)
        for (auto& cell : row) cell.notes = notes ? all : std::vector<int>{};
    return puzzle;
}
constexpr int kLargestBox = 5;
static_assert(kLargestBox * kLargestBox == PuzzleData::kMaxBoardSize);

// Continue on the largest board full of notes: every cell view and note label from the pools.
void BM_ShowLargestBoard(benchmark::State& state) {
    GameSceneRun run;
    const PuzzleData puzzle = BoardOfNotes(kLargestBox, true);
    for (auto _ : state) run.game->PlayGame(puzzle);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ShowLargestBoard)->Unit(benchmark::kMillisecond);

// One whole frame on the game screen: the scene's frame with its layout and the draw list
// (the window's work before its renderer), then the picture drawn by the software renderer.
// Counters: the two parts in ms, and the frame's share of 16.7 ms. Boxes 3 (the shipped
// 9 × 9 board, the peer) and 5 (the largest accepted, 25 × 25).
void BM_BoardFrame(benchmark::State& state) {
    const int box = static_cast<int>(state.range(0));
    const bool notes = state.range(1) != 0;
    const int width = static_cast<int>(state.range(2)), height = width * 16 / 9;
    GameSceneRun run(width, height);
    run.game->PlayGame(BoardOfNotes(box, notes));
    run.driver->Frames(60);  // the screen's slide in is over
    auto made = SoftwareScreen::Create(width, height);
    if (!made) {
        state.SkipWithError(made.Reason().c_str());
        return;
    }
    const std::unique_ptr<SoftwareScreen> screen = std::move(*made);
    const Viewport viewport = FitScreen(width, height, 1);
    screen->Draw(run.scene, viewport);  // the text cache is warm, as after the first frame
    using Clock = std::chrono::steady_clock;
    Clock::duration scene{}, drawn{};
    for (auto _ : state) {
        const auto start = Clock::now();
        run.driver->Frames(1);
        benchmark::DoNotOptimize(BuildDrawList(run.scene));
        const auto middle = Clock::now();
        screen->Draw(run.scene, viewport);
        const auto end = Clock::now();
        scene += middle - start;
        drawn += end - middle;
    }
    const double frames = static_cast<double>(state.iterations());
    const double sceneMs = std::chrono::duration<double, std::milli>(scene).count() / frames;
    const double drawnMs = std::chrono::duration<double, std::milli>(drawn).count() / frames;
    state.counters["scene_ms"] = sceneMs;
    state.counters["software_draw_ms"] = drawnMs;
    state.counters["share_of_16.7ms"] = (sceneMs + drawnMs) / (1000.0 / 60);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BoardFrame)
    ->ArgsProduct({{3, kLargestBox}, {0, 1}, {540, 1080}})
    ->ArgNames({"box", "notes", "width"})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
