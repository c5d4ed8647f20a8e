/*
 * Switches the counting window, the lost game's panel and the pause that goes with it, on fields
 * the owner shares by reference. ShowPanel pauses the game, and AwaitContinueAd or Close,
 * whichever comes first, resumes it. After AwaitContinueAd has left its mark, FinishContinue
 * consumes it and starts a fresh count.
 */
#include "glue/mistake_limit.h"

#include "board/mistake_count.h"
#include "engine/component.h"
#include "engine/scene.h"
#include "game/game_manager.h"
#include "game/scene_instance.h"
#include "glue/optional_objects.h"

namespace Fenwold::Sudoku {

namespace {

constexpr double kWindowSeconds = 1.0;  // game time
constexpr std::string_view kContinueAd = "mistake";

}  // namespace

MistakeLimit::MistakeLimit(Component& ownerComponent, MistakeLimitObjects refs)
    : owner(ownerComponent), objects(refs) {}

void MistakeLimit::OpenWindow() {
    objects.suppressed = 1;
    owner.GetScene().Timers().After(&owner, kWindowSeconds, [this] { CloseWindow(); });
}

void MistakeLimit::CloseWindow() { objects.suppressed = 0; }

void MistakeLimit::ShowPanel() {
    SetShown(objects.panel, true);
    HoldLostGame();
}

void MistakeLimit::AwaitContinueAd() {
    SetShown(objects.panel, false);
    // Released before the advertisement asks for its own pause.
    ReleaseLostGame();
    objects.pendingAd = kContinueAd;
}

void MistakeLimit::Close() {
    SetShown(objects.panel, false);
    SetShown(objects.display, false);
    SetShown(objects.continueButton, false);
    ReleaseLostGame();
}

void MistakeLimit::Reset() {
    SetShown(objects.display, true);
    ResetMistakeCount(owner.GetScene());
    SetShown(objects.continueButton, true);
}

bool MistakeLimit::FinishContinue() {
    if (objects.pendingAd != kContinueAd) return false;
    // Clearing the mark lets one advertisement finish one continue; a repeated call returns false.
    objects.pendingAd.clear();
    // Close must precede Reset: it hides the display and the continue button, which Reset shows
    // again.
    Close();
    Reset();
    return true;
}

void MistakeLimit::HoldLostGame() {
    // Showing the panel again while the game is held adds no second pause, so one release is
    // enough.
    if (lostGameHeld) return;
    auto* game = InstanceIfAny<GameManager>();
    // Without a manager the flag stays false, so no PauseOff is sent later for a pause that never
    // happened.
    if (!game) return;
    game->PauseOn();
    lostGameHeld = true;
}

void MistakeLimit::ReleaseLostGame() {
    // Close after AwaitContinueAd ends here, which keeps one PauseOff to each PauseOn.
    if (!lostGameHeld) return;
    lostGameHeld = false;
    if (auto* game = InstanceIfAny<GameManager>()) game->PauseOff();
}

}  // namespace Fenwold::Sudoku
