#pragma once
// The settings popup: music and sound-effect switches, set from the sound manager on the
// first show and switching its sounds on and off with every change.

#include "engine/ui/event.h"
#include "ui/popup.h"

namespace Fenwold::Sudoku {

class ToggleSlider;

class SettingsPopup final : public Popup {
public:
    ToggleSlider* musicToggle = nullptr;
    ToggleSlider* soundToggle = nullptr;

    void OnMusicValueChanged(bool isOn);
    void OnSoundEffectsValueChanged(bool isOn);

protected:
    void OnShowing(const PopupData& inData) override;

private:
    bool bound = false;  // the switches follow the sound manager after the first show
    Subscription musicChanged;
    Subscription soundChanged;
};

}  // namespace Fenwold::Sudoku
