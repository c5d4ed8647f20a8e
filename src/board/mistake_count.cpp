#include "board/mistake_count.h"

#include "board/puzzle_board_cell.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/ui/drawable.h"

namespace Fenwold::Sudoku {

namespace {
// Hidden panels are still found: the counter may sit in a display that is switched off.
MistakeLimitHost* FindHost(const Scene& scene) {
    SceneObject* object = scene.FindByName(kMistakeLimitHostObjectName, true);
    return object ? object->GetComponent<MistakeLimitHost>() : nullptr;
}
}  // namespace

std::string MistakeCountText(int count) {
    return std::to_string(count) + "/" + std::to_string(kMistakeLimit);
}

void SetMistakeCountLabel(Scene& scene, std::string_view text) {
    SceneObject* counter = scene.FindByName(kMistakeCounterObjectName, true);
    if (!counter) return;
    if (Label* label = counter->GetComponentInChildren<Label>(true)) label->text = text;
}

void CountMistake(Scene& scene) {
    MistakeLimitHost* host = FindHost(scene);
    if (host && host->IsMistakeCountSuppressed()) return;
    int& mistakes = PuzzleBoardCell::Mistake;
    if (mistakes < kMistakeLimit - 1) {
        ++mistakes;
        Log::Info("Mistake!" + std::to_string(mistakes));
        SetMistakeCountLabel(scene, MistakeCountText(mistakes));
        return;
    }
    SetMistakeCountLabel(scene, MistakeCountText(kMistakeLimit));
    if (host) host->ShowMistakesPanel();
}

void ResetMistakeCount(Scene& scene) {
    PuzzleBoardCell::Mistake = 0;
    SetMistakeCountLabel(scene, MistakeCountText(0));
}

}  // namespace Fenwold::Sudoku
