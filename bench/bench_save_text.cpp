// The save text of a 9 × 9 game with 200 undo groups, written by the game's writer and, for
// comparison, by nlohmann/json's dump of the same tree. A save follows every tap, so ours
// should be no slower. Also a group record with a very long "played" list, read against
// parsed. Run with --benchmark_repetitions=10 for medians.

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>
#include <variant>

#include "game/puzzle_data.h"
#include "game/puzzle_group_data.h"
#include "save/json_writer.h"
#include "save/save_node.h"

namespace {

using Fenwold::SaveList;
using Fenwold::SaveRecord;
using Fenwold::SaveValue;
using Fenwold::Sudoku::PuzzleData;
using Json = nlohmann::ordered_json;

// A valid 9 × 9 solution with about a third of its cells given.
std::string NineByNineFile() {
    std::string text = "4242,3,3";
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 9; ++col)
            text += std::string((row * 9 + col * 4) % 7 < 3 ? ",t" : ",") +
                    std::to_string((row * 3 + row / 3 + col) % 9);
    return text;
}

// Notes, right and wrong numbers with their peers' notes cleared, erasures and hints, as a
// player leaves them, until the history holds 200 groups.
PuzzleData PlayedGame() {
    PuzzleData game(NineByNineFile(), 3, "expert");
    int step = 0;
    while (game.undoStack.size() < 200) {
        const int cell = (step * 7) % 81;
        const int row = cell / 9;
        const int col = cell % 9;
        const int number = step % 9 + 1;
        ++step;
        if (game.GetCellType(row, col) == PuzzleData::CellType::Clue) continue;
        if (step % 37 == 0) {
            game.ShowHint(row, col);
            continue;
        }
        game.BeginUndo();
        switch (step % 4) {
            case 0:
            case 1:
                game.ToggleNote(row, col, number);
                break;
            case 2:
                if (game.SetPlacedNumber(row, col, number))
                    for (int peer = 0; peer < 9; ++peer) {
                        game.RemoveNote(row, peer, number);
                        game.RemoveNote(peer, col, number);
                    }
                break;
            default:
                game.RemoveNumbers(row, col);
                break;
        }
        game.EndUndo();
    }
    game.elapsedTime = 754.3f;
    return game;
}

Json ToJson(const SaveValue& value);

Json ToJson(const SaveRecord& record) {
    Json object = Json::object();
    for (const auto& [key, child] : record.Entries()) object[key] = ToJson(child);
    return object;
}

Json ToJson(const SaveValue& value) {
    return std::visit(
        [](const auto& v) -> Json {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return nullptr;
            } else if constexpr (std::is_same_v<T, SaveList>) {
                Json array = Json::array();
                for (const SaveValue& element : v) array.push_back(ToJson(element));
                return array;
            } else if constexpr (std::is_same_v<T, SaveRecord>) {
                return ToJson(v);
            } else {
                return v;
            }
        },
        value.Raw());
}

const SaveRecord& Record() {
    static const SaveRecord record = PlayedGame().Save();
    return record;
}

void BM_ConvertToJsonString(benchmark::State& state) {
    const SaveRecord& record = Record();
    size_t bytes = 0;
    for (auto _ : state) {
        std::string text = Fenwold::ConvertToJsonString(record);
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_ConvertToJsonString);

void BM_NlohmannDump(benchmark::State& state) {
    const Json tree = ToJson(Record());
    size_t bytes = 0;
    for (auto _ : state) {
        std::string text = tree.dump();
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_NlohmannDump);

}  // namespace

// A group's record whose "played" list holds 400,000 entries, most of them repeats and
// indices beyond the group's 200 files: reading it into the group, against parsing the
// same text (the peer; one pass over it). Reading must stay a small multiple of parsing.
std::string LongPlayedRecord() {
    std::string text = R"({"played":[)";
    for (int i = 0; i < 400000; ++i) text += (i ? "," : "") + std::to_string(i * 7 % 1000);
    return text + R"(],"shift_amount":1,"puzzles_completed":2,"min_time":3,"total_time":4})";
}

void BM_ParseLongPlayedRecord(benchmark::State& state) {
    const std::string text = LongPlayedRecord();
    for (auto _ : state) benchmark::DoNotOptimize(Fenwold::ParseSaveText(text));
}
BENCHMARK(BM_ParseLongPlayedRecord)->Unit(benchmark::kMillisecond);

void BM_LoadLongPlayedRecord(benchmark::State& state) {
    const auto record = Fenwold::ParseSaveText(LongPlayedRecord());
    Fenwold::Sudoku::PuzzleGroupData group;
    group.puzzleFiles.resize(200);
    for (auto _ : state) {
        group.Load(*record);
        benchmark::DoNotOptimize(group.playedPuzzles.data());
    }
    state.counters["played"] = static_cast<double>(group.playedPuzzles.size());
}
BENCHMARK(BM_LoadLongPlayedRecord)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
