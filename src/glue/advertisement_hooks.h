#pragma once
// The glue's advertisement hooks, which the scene wires to buttons and events: the paced
// interstitial, the hint through an advertisement, the cool-down of its button, and the
// game's pause while an advertisement covers it. Every interstitial goes through the
// placement on the object "YaADS", looked up each time; it decides what a closed one
// earns. Lang3SG owns the objects and the values this works on.

#include <cstdint>
#include <vector>

#include "engine/timers.h"

namespace Fenwold {
class Component;
class SceneObject;
}  // namespace Fenwold

namespace Fenwold::Sudoku {

// References to the owner's fields, read each time, so the scene may set them later.
struct AdvertisementObjects {
    SceneObject* const& hintButton;     // the hint through an advertisement
    SceneObject* const& hintCaption;    // shown when the button is ready
    SceneObject* const& hintCountdown;  // its label, shown during the cool-down
    SceneObject* const& shownUnpaused;  // hidden while the game is paused for an advertisement
    float& lastPacedShow;               // seconds since start when the paced one last showed
    std::int32_t& cooldownLeft;         // seconds
};

class AdvertisementHooks {
public:
    // The cool-down's timers belong to owner and stop with it.
    AdvertisementHooks(Component& owner, AdvertisementObjects objects);

    // The placement's interstitial, if the scene has a placement.
    void ShowInterstitial();
    // At most one a minute of game time, none in the first minute.
    void ShowPacedInterstitial();
    // Only for a blank selected cell, where a hint can go.
    void ShowForHint();
    // One step a second from now on; a second start while one runs doubles the pace, and
    // the first to reach 0 stops both.
    void StartCooldown();
    void CooldownStep();
    void PauseGame();
    void ResumeGame();

private:
    Component& owner;
    AdvertisementObjects objects;
    std::vector<TimerId> cooldownTimers;  // all stop together
};

}  // namespace Fenwold::Sudoku
