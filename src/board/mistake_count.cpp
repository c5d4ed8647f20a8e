/*
 * Keeps three views of the mistake count in step: the board's static counter, the label, and the
 * copy held by the game manager. The static counter stops one below the limit, while the label and
 * the copy go up to it. That difference lets a lost game be recognised when it is restored.
 */
#include "board/mistake_count.h"

#include <algorithm>

#include "board/puzzle_board_cell.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/ui/drawable.h"
#include "game/game_manager.h"
#include "game/scene_instance.h"

namespace Fenwold::Sudoku {

namespace {
// Hidden panels are still found: the counter may sit in a display that is switched off.
MistakeLimitHost* FindHost(const Scene& scene) {
    SceneObject* object = scene.FindByName(kMistakeLimitHostObjectName, true);
    return object ? object->GetComponent<MistakeLimitHost>() : nullptr;
}

void KeepWithTheGame(int count) {
    if (GameManager* game = InstanceIfAny<GameManager>()) game->SetActiveMistakes(count);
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
    // Leaves before anything changes, so a suppressed mistake touches neither the label nor the
    // kept copy.
    if (host && host->IsMistakeCountSuppressed()) return;
    int& mistakes = PuzzleBoardCell::Mistake;
    // With a limit of 3, the counter goes 0 to 1 to 2; at 2 it stays put, and this and every later
    // mistake falls through to "3/3" and the panel.
    if (mistakes < kMistakeLimit - 1) {
        ++mistakes;
        Log::Info("Mistake!" + std::to_string(mistakes));
        SetMistakeCountLabel(scene, MistakeCountText(mistakes));
        KeepWithTheGame(mistakes);
        return;
    }
    SetMistakeCountLabel(scene, MistakeCountText(kMistakeLimit));
    KeepWithTheGame(kMistakeLimit);
    if (host) host->ShowMistakesPanel();
}

void ResetMistakeCount(Scene& scene) {
    PuzzleBoardCell::Mistake = 0;
    SetMistakeCountLabel(scene, MistakeCountText(0));
    KeepWithTheGame(0);
}

void RestoreMistakeCount(Scene& scene) {
    const GameManager* game = InstanceIfAny<GameManager>();
    if (!game || !game->ActivePuzzleData()) return;
    const int kept = std::clamp(game->ActiveMistakes(), 0, kMistakeLimit);
    // A kept 3 gives a counter of 2 with the label at "3/3", the same state CountMistake leaves at
    // the limit; a kept 1 gives 1 and "1/3".
    PuzzleBoardCell::Mistake = std::min(kept, kMistakeLimit - 1);
    SetMistakeCountLabel(scene, MistakeCountText(kept));
    if (kept < kMistakeLimit) return;
    if (MistakeLimitHost* host = FindHost(scene)) host->ShowMistakesPanel();
}

}  // namespace Fenwold::Sudoku
