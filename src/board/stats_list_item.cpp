/*
 * Fills one statistics row from a puzzle group: captions and name in the current text set, then
 * the count and the formatted times. Each call overwrites the labels, so a row can be reused for
 * another group.
 */
#include "board/stats_list_item.h"

#include <string>

#include "engine/ui/drawable.h"
#include "game/game_manager.h"
#include "game/puzzle_group_data.h"
#include "texts/difficulty_names.h"
#include "texts/runtime_texts.h"

namespace Fenwold::Sudoku {

namespace {
// A label left null is skipped, so a row may lack some.
void SetText(Label* label, std::string_view text) {
    if (label) label->text = std::string(text);
}
}  // namespace

void StatsListItem::Setup(const PuzzleGroupData& puzzleGroup) {
    const TextSet set = CurrentTextSet(GetScene());
    const StatsCaptions captions = StatsCaptionsFor(set);
    SetText(LangEndGame, captions.puzzlesCompleted);
    SetText(LangBestTime, captions.bestTime);
    SetText(LangAverageTime, captions.averageTime);
    if (auto name = DifficultyName(set, puzzleGroup.groupId)) SetText(groupNameText, *name);
    const int completed = puzzleGroup.PuzzlesCompleted;
    SetText(puzzleCompletedText, std::to_string(completed));
    SetText(bestTimeText, GameManager::FormatTimer(puzzleGroup.MinTime));
    // The average is derived here: a TotalTime of 600 over 4 puzzles gives 150. Zero completed
    // gives 0 instead of a division by zero.
    SetText(averageTimeText,
            GameManager::FormatTimer(
                completed > 0 ? puzzleGroup.TotalTime / static_cast<float>(completed) : 0.0f));
}

}  // namespace Fenwold::Sudoku
