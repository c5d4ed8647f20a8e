/*
 * Ties two switches to the sound manager. The first show that finds a manager passes its current
 * states to the switches and subscribes to their changes; from then on each change is forwarded to
 * the manager.
 */
#include "board/settings_popup.h"

#include "board/toggle_binding.h"
#include "game/scene_instance.h"
#include "sound/sound_manager.h"

namespace Fenwold::Sudoku {

namespace {
void SetSoundType(SoundManager::SoundType type, bool isOn) {
    if (SoundManager* sounds = InstanceIfAny<SoundManager>()) sounds->SetSoundTypeOnOff(type, isOn);
}
}  // namespace

void SettingsPopup::OnShowing(const PopupData& inData) {
    Popup::OnShowing(inData);
    if (bound) return;
    const SoundManager* sounds = InstanceIfAny<SoundManager>();
    // Leaves bound false, so the next show tries again; once bound, later shows must not subscribe
    // a second time.
    if (!sounds) return;
    bound = true;
    musicChanged = BindToggle(musicToggle, sounds->IsMusicOn(),
                              [this](bool isOn) { OnMusicValueChanged(isOn); });
    soundChanged = BindToggle(soundToggle, sounds->IsSoundEffectsOn(),
                              [this](bool isOn) { OnSoundEffectsValueChanged(isOn); });
}

void SettingsPopup::OnMusicValueChanged(bool isOn) {
    SetSoundType(SoundManager::SoundType::Music, isOn);
}

void SettingsPopup::OnSoundEffectsValueChanged(bool isOn) {
    SetSoundType(SoundManager::SoundType::SoundEffect, isOn);
}

}  // namespace Fenwold::Sudoku
