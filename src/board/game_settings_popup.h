#pragma once
// The game settings popup: switches for "mistakes", "notes", "numbers", "text" and
// "highlight", set from the game manager on the first show and writing every change back to it.

#include "engine/ui/event.h"
#include "ui/popup.h"

namespace Fenwold::Sudoku {

class ToggleSlider;

class GameSettingsPopup final : public Popup {
public:
    ToggleSlider* mistakesToggle = nullptr;
    ToggleSlider* notesToggle = nullptr;
    ToggleSlider* numbersToggle = nullptr;
    ToggleSlider* largeTextToggle = nullptr;
    ToggleSlider* highlightNotesToggle = nullptr;

    void OnMistakesToggleChanged(bool isOn);
    void OnNotesToggleChanged(bool isOn);
    void OnNumbersToggleChanged(bool isOn);
    void OnLargeTextToggleChanged(bool isOn);
    void OnHighlightNotesToggleChanged(bool isOn);

protected:
    void OnShowing(const PopupData& inData) override;

private:
    bool bound = false;  // the switches follow the settings after the first show
    Subscription mistakesChanged;
    Subscription notesChanged;
    Subscription numbersChanged;
    Subscription largeTextChanged;
    Subscription highlightNotesChanged;
};

}  // namespace Fenwold::Sudoku
