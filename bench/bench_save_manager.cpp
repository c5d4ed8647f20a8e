// One full save (every record of the game, one of them a 9 x 9 game with 200 undo groups)
// as a tap triggers it, into the SQLite store and, for comparison, into memory; a frame with
// a move in it, whose end saves everything, against a frame without one; and a save that
// another program's write lock refuses. Each states its share of a 16.7 ms frame.

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/scene.h"
#include "platform/desktop/sqlite_preference_store.h"
#include "save/json_writer.h"
#include "save/save_manager.h"
#include "save/saveable_manager.h"

namespace {

using namespace Fenwold;

constexpr int BoardSize = 9;
constexpr int UndoGroups = 200;
constexpr double FrameSeconds = 1.0 / 60;

// Wall time of the measured loop, for the share of a frame.
class LoopClock {
public:
    LoopClock() : start(std::chrono::steady_clock::now()) {}
    // The time per iteration as a percentage of a 60 Hz frame.
    void ShareOfFrame(benchmark::State& state) const {
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double perIteration =
            seconds /
            static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
        state.counters["frame_share_pct"] = 100 * perIteration / FrameSeconds;
    }

private:
    std::chrono::steady_clock::time_point start;
};

SaveList Grid(int offset) {
    SaveList rows;
    for (int r = 0; r < BoardSize; ++r) {
        SaveList row;
        for (int c = 0; c < BoardSize; ++c)
            row.emplace_back((r * 3 + r / 3 + c + offset) % BoardSize);
        rows.emplace_back(std::move(row));
    }
    return rows;
}

// A game in progress shaped like the puzzle's own record: every cell with its states,
// number and notes, and the undo history of a long game.
SaveRecord PuzzleRecord() {
    SaveList cells;
    for (int i = 0; i < BoardSize * BoardSize; ++i) {
        const bool clue = i % 3 == 0;
        SaveList notes;
        if (!clue && i % 2 == 0) notes = ToSaveList({1, 4, 7});
        cells.emplace_back(SaveRecord()
                               .Set("defaultState", clue ? i % BoardSize : -1)
                               .Set("solvedState", i % BoardSize)
                               .Set("placedNumber", !clue && i % 5 == 0 ? i % BoardSize + 1 : -1)
                               .Set("isHint", i % 17 == 0)
                               .Set("notes", std::move(notes)));
    }
    SaveList undo;
    for (int g = 0; g < UndoGroups; ++g) {
        SaveList group;
        for (int item = 0; item < 3; ++item)
            group.emplace_back(SaveRecord()
                                   .Set("action", item == 0 ? 0 : 1)
                                   .Set("row", g % BoardSize)
                                   .Set("col", (g + item) % BoardSize)
                                   .Set("number", item == 0 ? -1 : item + 1));
        undo.emplace_back(std::move(group));
    }
    return SaveRecord()
        .Set("seed", 123456789)
        .Set("boxRows", 3)
        .Set("boxCols", 3)
        .Set("shiftAmount", 4)
        .Set("elapsedTime", 1234.5678f)
        .Set("defaultState", Grid(0))
        .Set("solvedState", Grid(1))
        .Set("groupId", "hard")
        .Set("savedCells", std::move(cells))
        .Set("savedUndoStack", std::move(undo));
}

SaveRecord GameManagerRecord() {
    SaveList groups;
    for (const char* id :
         {"easy", "medium", "hard", "expert", "master", "pro", "legend", "champion"})
        groups.emplace_back(
            SaveRecord().Set("id", id).Set("data", SaveRecord()
                                                       .Set("played", ToSaveList({3, 0, 7, 12}))
                                                       .Set("shift_amount", 1)
                                                       .Set("puzzles_completed", 5)
                                                       .Set("min_time", 201.5f)
                                                       .Set("total_time", 612.25f)));
    return SaveRecord()
        .Set("activePuzzle", PuzzleRecord())
        .Set("savedPuzzleGroups", std::move(groups))
        .Set("showIncorrectNumbers", true)
        .Set("removeNumbersFromNotes", true)
        .Set("hideAllPlacedNumbers", false)
        .Set("NumLevelsTillAdd", 2);
}

// A manager that hands out a fixed record, copied as a real manager builds a fresh one.
template <int N>
class FixedManager : public SaveableManager<FixedManager<N>> {
public:
    FixedManager(std::string id, SaveRecord value)
        : saveId(std::move(id)), record(std::move(value)) {}
    std::string SaveId() const override { return saveId; }
    SaveRecord Save() override { return record; }
    void LoadSaveData(bool, const SaveNode&) override {}
    std::uint64_t ChangeCount() const override { return moves; }

    std::uint64_t moves = 0;  // a move in the game in progress, saved at the end of its frame

protected:
    void OnCreate() override {
        SaveableManager<FixedManager<N>>::OnCreate();
        this->InitSave();
    }

private:
    std::string saveId;
    SaveRecord record;
};

class TempFolder {
public:
    TempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "fenwold-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

struct SaveScene {
    Scene scene;
    FixedManager<1>* game = nullptr;
    SaveManager* saveManager = nullptr;

    explicit SaveScene(std::shared_ptr<PreferenceStore> store) {
        scene.SetService<PreferenceStore>(std::move(store));
        game = &scene.CreateObject("game").AddComponent<FixedManager<1>>("game_manager",
                                                                         GameManagerRecord());
        scene.CreateObject("currency")
            .AddComponent<FixedManager<2>>(
                "currency_manager", SaveRecord().Set("amounts", SaveRecord().Set("hints", 4)));
        scene.CreateObject("sound").AddComponent<FixedManager<3>>(
            "sound_manager",
            SaveRecord().Set("is_music_on", true).Set("is_sound_effects_on", true));
        scene.CreateObject("theme").AddComponent<FixedManager<4>>(
            "theme_manager", SaveRecord().Set("active_theme_index", 1));
        scene.CreateObject("ads").AddComponent<FixedManager<5>>(
            "mobile_ads_manager", SaveRecord().Set("ads_removed", false).Set("consent_status", 0));
        saveManager = &scene.CreateObject("saves").AddComponent<SaveManager>();
        scene.FinishBuild();
        scene.RunFrame(static_cast<float>(FrameSeconds));  // starts the save manager
    }
};

void RunFullSave(benchmark::State& state, std::shared_ptr<PreferenceStore> store) {
    SaveScene game(std::move(store));
    const LoopClock clock;
    for (auto _ : state) game.saveManager->Save();
    clock.ShareOfFrame(state);
    state.counters["game_text_bytes"] =
        static_cast<double>(ConvertToJsonString(GameManagerRecord()).size());
}

std::shared_ptr<PreferenceStore> GameStore(benchmark::State& state, const TempFolder& folder) {
    auto store = SqlitePreferenceStore::Open(
        folder.path, {.busyTimeoutMs = SqlitePreferenceStore::GameBusyTimeoutMs});
    if (!store) {
        state.SkipWithError(store.Reason().c_str());
        return nullptr;
    }
    return std::move(*store);
}

// A frame of the game with (or without) a move: the move's save at the end of the frame.
void RunFrames(benchmark::State& state, bool withMove) {
    TempFolder folder;
    std::shared_ptr<PreferenceStore> store = GameStore(state, folder);
    if (!store) return;
    SaveScene game(std::move(store));
    const LoopClock clock;
    for (auto _ : state) {
        if (withMove) ++game.game->moves;
        game.scene.RunFrame(static_cast<float>(FrameSeconds));
    }
    clock.ShareOfFrame(state);
}

void BM_FrameWithAMoveIntoSqlite(benchmark::State& state) { RunFrames(state, true); }
void BM_FrameWithoutAMove(benchmark::State& state) { RunFrames(state, false); }

// Another program holds the store's write lock: the save waits the game's short busy time,
// is refused, and is left for a later frame.
void BM_SaveRefusedByABusyStore(benchmark::State& state) {
    TempFolder folder;
    std::shared_ptr<PreferenceStore> store = GameStore(state, folder);
    if (!store) return;
    sqlite3* other = nullptr;
    if (sqlite3_open((folder.path / SqlitePreferenceStore::FileName).c_str(), &other) !=
            SQLITE_OK ||
        sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        state.SkipWithError("cannot hold the write lock");
        sqlite3_close(other);
        return;
    }
    {
        SaveScene game(std::move(store));
        const LoopClock clock;
        for (auto _ : state) game.saveManager->Save();
        clock.ShareOfFrame(state);
    }
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
}

void BM_FullSaveIntoSqlite(benchmark::State& state) {
    TempFolder folder;
    auto store = SqlitePreferenceStore::Open(folder.path);
    if (!store) {
        state.SkipWithError(store.Reason().c_str());
        return;
    }
    RunFullSave(state, std::move(*store));
}

void BM_FullSaveIntoMemory(benchmark::State& state) {
    RunFullSave(state, std::make_shared<MemoryPreferenceStore>());
}

// Wall time: the store's writes wait on the file system, not the processor.
BENCHMARK(BM_FullSaveIntoSqlite)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_FullSaveIntoMemory)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_FrameWithAMoveIntoSqlite)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_FrameWithoutAMove)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_SaveRefusedByABusyStore)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
