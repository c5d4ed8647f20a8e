// One frame of the interface's own work over a game screen of about 1,000 elements (a
// 9 × 9 board whose cells each hold a number and nine note digits, and the number row):
// laying every canvas out and hit-testing a tap. The target is well under 0.5 ms, a small
// share of a 16.7 ms frame. Run with --benchmark_repetitions=10 for medians.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/display.h"
#include "engine/ui/drawable.h"
#include "engine/ui/event_system.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/group_opacity.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_walk.h"

namespace {

using namespace Fenwold;

struct GameScreen {
    Scene scene;
    int elements = 0;
    int clicks = 0;

    GameScreen() {
        scene.SetService(std::make_shared<Display>(Vec2{1280, 720}));
        EventSystem::Install(scene);
        SceneObject& canvas = scene.CreateObject("canvas");
        canvas.AddComponent<Canvas>();
        SceneObject& screen = Add(CreateFilling(canvas, "game"));
        screen.AddComponent<GroupOpacity>();
        screen.AddComponent<Image>();

        SceneObject& board = Add(CreateElement(screen, "board", {0.5f, 0}, {0, 300}, {990, 990}));
        auto& grid = board.AddComponent<GridLayout>();
        grid.cellSize = {110, 110};
        grid.columns = 9;
        for (int i = 0; i < 81; ++i) {
            SceneObject& placeholder = Add(CreateElement(board, "placeholder"));
            SceneObject& cell = Add(CreateFilling(placeholder, "cell"));
            cell.SetTag(std::to_string(i + 1));
            cell.AddComponent<Image>();
            cell.AddComponent<Button>().onClick.AddListener([this] { ++clicks; });
            Add(CreateFilling(cell, "number")).AddComponent<Label>().text =
                std::to_string(i % 9 + 1);
            SceneObject& notes = Add(CreateFilling(cell, "notes"));
            auto& noteGrid = notes.AddComponent<GridLayout>();
            noteGrid.cellSize = {36, 36};
            noteGrid.columns = 3;
            for (int n = 1; n <= 9; ++n)
                Add(CreateElement(notes, "note")).AddComponent<Label>().text = std::to_string(n);
        }
        SceneObject& row = Add(CreateElement(screen, "numbers", {0.5f, 1}, {0, -200}, {990, 110}));
        auto& rowGrid = row.AddComponent<GridLayout>();
        rowGrid.cellSize = {110, 110};
        rowGrid.columns = 9;
        for (int n = 1; n <= 9; ++n) {
            SceneObject& button = Add(CreateElement(row, "n" + std::to_string(n)));
            button.AddComponent<Image>();
            button.AddComponent<Button>();
            Add(CreateFilling(button, "text")).AddComponent<Label>().text = std::to_string(n);
        }
        scene.FinishBuild();
        scene.RunFrame(1.0f / 60);
    }

    SceneObject& Add(RectTransform& rt) {
        ++elements;
        return rt.Object();
    }
    // The screen point of the centre of cell (row, col).
    Vec2 CellCentre(int row, int col) const {
        const SceneObject* cell = scene.FindByTag(std::to_string(row * 9 + col + 1));
        const Rect r = cell->GetComponent<RectTransform>()->CanvasBounds();
        return r.Center() * 720.0f / 1920.0f;
    }
};

// The whole frame: the event system lays out and hit-tests the down and the up, the button
// is clicked, and the canvas lays itself out again after the components.
void BM_FrameWithTap(benchmark::State& state) {
    GameScreen game;
    const Vec2 at = game.CellCentre(0, 0);  // the first cell: the last one the search reaches
    for (auto _ : state) {
        game.scene.GetInput().PushPointer({PointerEvent::Kind::Down, at.x, at.y, 0});
        game.scene.GetInput().PushPointer({PointerEvent::Kind::Up, at.x, at.y, 0});
        game.scene.RunFrame(1.0f / 60);
    }
    if (game.clicks != static_cast<int>(state.iterations()))
        state.SkipWithError("taps missed the cell");
    state.counters["elements"] = game.elements;
}
BENCHMARK(BM_FrameWithTap)->Unit(benchmark::kMicrosecond);

// The same frame without input: the engine's own per-frame walk and the canvas layout.
void BM_FrameWithoutInput(benchmark::State& state) {
    GameScreen game;
    for (auto _ : state) game.scene.RunFrame(1.0f / 60);
}
BENCHMARK(BM_FrameWithoutInput)->Unit(benchmark::kMicrosecond);

void BM_Layout(benchmark::State& state) {
    GameScreen game;
    for (auto _ : state) ApplyLayout(game.scene);
    state.counters["elements"] = game.elements;
}
BENCHMARK(BM_Layout)->Unit(benchmark::kMicrosecond);

// A tap on nothing that catches it visits every element.
void BM_HitTestMiss(benchmark::State& state) {
    GameScreen game;
    game.scene.FindByName("game")->GetComponent<Image>()->tapTarget = false;
    for (auto _ : state) benchmark::DoNotOptimize(HitTest(game.scene, {2, 2}).target);
}
BENCHMARK(BM_HitTestMiss)->Unit(benchmark::kMicrosecond);

// What a renderer's walk costs on top.
void BM_DrawWalk(benchmark::State& state) {
    GameScreen game;
    for (auto _ : state) {
        int drawn = 0;
        ForEachUIElement(game.scene,
                         [&](const UIElement& e) { drawn += e.image || e.label ? 1 : 0; });
        benchmark::DoNotOptimize(drawn);
    }
}
BENCHMARK(BM_DrawWalk)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
