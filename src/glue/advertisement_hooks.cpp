/*
 * Requests interstitials, runs the hint button's countdown and pauses the game, working on the
 * owner's fields through references. The paced and the hint request each test their own condition
 * and then share ShowInterstitial. StartCooldown registers a repeating timer whose ticks run
 * CooldownStep, which counts the shared seconds down and makes the button ready again at zero.
 */
#include "glue/advertisement_hooks.h"

#include <string>

#include "ads/ya_interstitial_placement.h"
#include "board/puzzle_board_cell.h"
#include "engine/component.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "game/game_manager.h"
#include "game/scene_instance.h"
#include "glue/optional_objects.h"

namespace Fenwold::Sudoku {

namespace {

constexpr double kPacingSeconds = 60;
constexpr std::int32_t kHintCooldown = 60;  // seconds

}  // namespace

AdvertisementHooks::AdvertisementHooks(Component& ownerComponent, AdvertisementObjects refs)
    : owner(ownerComponent), objects(refs) {}

void AdvertisementHooks::ShowInterstitial() {
    SceneObject* placementObject = owner.GetScene().FindByName("YaADS");
    if (!placementObject) return;
    if (auto* placement = placementObject->GetComponent<InterstitialPlacement>())
        placement->ShowInterstitial();
}

void AdvertisementHooks::ShowPacedInterstitial() {
    const double now = owner.GetScene().Time().TimeSinceStart();
    // The gap must exceed 60 seconds: with the starting value 0, a call at 60.0 is refused and one
    // at 60.5 passes, and the next must then come after 120.5.
    if (now - objects.lastPacedShow <= kPacingSeconds) return;
    // Taken even when no advertisement is loaded, so a failed show also waits a minute.
    objects.lastPacedShow = static_cast<float>(now);
    ShowInterstitial();
}

void AdvertisementHooks::ShowForHint() {
    if (PuzzleBoardCell::CeilSelected.empty()) ShowInterstitial();
}

void AdvertisementHooks::StartCooldown() {
    cooldownTimers.push_back(
        owner.GetScene().Timers().Every(&owner, 0, 1.0, [this] { CooldownStep(); }));
}

void AdvertisementHooks::CooldownStep() {
    std::int32_t& left = objects.cooldownLeft;
    --left;
    // The prefix keeps two digits for the seconds: 10 gives "00:10" and 9 gives "00:09".
    SetText(objects.hintCountdown, (left > 9 ? "00:" : "00:0") + std::to_string(left));
    if (left > 0) return;
    // Every started timer has to go, since one left running would keep counting down the value
    // refilled below.
    for (TimerId id : cooldownTimers) owner.GetScene().Timers().Cancel(id);
    cooldownTimers.clear();
    // Refilled here because StartCooldown does not set it; the next cool-down's first tick then
    // shows "00:59".
    left = kHintCooldown;
    if (objects.hintButton)
        if (auto* button = objects.hintButton->GetComponent<Button>()) button->interactable = true;
    SetShown(objects.hintCaption, true);
    SetShown(objects.hintCountdown, false);
}

void AdvertisementHooks::PauseGame() {
    Log::Info("PauseOn");
    if (auto* game = InstanceIfAny<GameManager>()) game->PauseOn();
    SetShown(objects.shownUnpaused, false);
}

void AdvertisementHooks::ResumeGame() {
    Log::Info("PauseOff");
    if (auto* game = InstanceIfAny<GameManager>()) game->PauseOff();
    SetShown(objects.shownUnpaused, true);
}

}  // namespace Fenwold::Sudoku
