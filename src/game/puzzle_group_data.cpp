#include "game/puzzle_group_data.h"

#include <algorithm>
#include <cstdint>

#include "engine/random.h"

namespace Fenwold::Sudoku {

Outcome<PuzzleData> PuzzleGroupData::GetPuzzle() {
    const int count = static_cast<int>(puzzleFiles.size());
    if (count == 0) return Failure{"the group \"" + groupId + "\" has no puzzle files"};
    for (;;) {
        // The lower bound rises with each attempt, so the last one always draws count − 1.
        for (int attempt = 0; attempt < count; ++attempt) {
            const int index = Random::Range(attempt, count);
            if (IsPlayed(index)) continue;
            AddPlayed(index);
            const PuzzleFile& file = puzzleFiles[static_cast<size_t>(index)];
            const Outcome<std::string> text = ReadPuzzleFile(file);
            if (!text) return Failure{text.Reason()};
            Outcome<PuzzleData> result = PuzzleData::FromFile(*text, shiftAmount, groupId);
            if (!result) return Failure{file.name + ": " + result.Reason()};
            return result;
        }
        // A new pass relabels the same files. Wraps instead of overflowing on a tampered
        // record; any offset gives valid labels.
        shiftAmount = static_cast<int>(static_cast<std::uint32_t>(shiftAmount) + 1u);
        playedPuzzles.clear();
    }
}

SaveRecord PuzzleGroupData::Save() const {
    SaveRecord record;
    record.Set("played", ToSaveList(playedPuzzles))
        .Set("shift_amount", shiftAmount)
        .Set("puzzles_completed", PuzzlesCompleted)
        .Set("min_time", MinTime)
        .Set("total_time", TotalTime);
    return record;
}

void PuzzleGroupData::Load(const SaveNode& record) {
    if (record.IsNone()) {
        playedPuzzles.clear();
        return;
    }
    const SaveNode played = record["played"].AsList();
    playedPuzzles.clear();
    // One pass with a flag per file: an index outside the list could never be drawn, and a
    // repeat is already in the set.
    std::vector<bool> seen(puzzleFiles.size(), false);
    for (size_t i = 0; i < played.Count(); ++i) {
        const int index = played[i].AsInt();
        if (index < 0 || static_cast<size_t>(index) >= seen.size() ||
            seen[static_cast<size_t>(index)])
            continue;
        seen[static_cast<size_t>(index)] = true;
        playedPuzzles.push_back(index);
    }
    shiftAmount = record["shift_amount"].AsInt();
    PuzzlesCompleted = record["puzzles_completed"].AsInt();
    MinTime = record["min_time"].AsFloat();
    TotalTime = record["total_time"].AsFloat();
}

bool PuzzleGroupData::IsPlayed(int index) const {
    return std::find(playedPuzzles.begin(), playedPuzzles.end(), index) != playedPuzzles.end();
}

void PuzzleGroupData::AddPlayed(int index) {
    if (!IsPlayed(index)) playedPuzzles.push_back(index);
}

}  // namespace Fenwold::Sudoku
