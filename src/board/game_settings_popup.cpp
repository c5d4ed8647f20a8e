/*
 * Ties five switches to the game manager's settings in both directions. OnShowing reads the
 * current values and hands each switch a callback; a flip then runs the matching handler, which
 * passes a fixed key and the new state to SetGameSetting. The manager is looked up anew for each
 * change rather than kept, so a handler never holds a pointer to one that has gone. The
 * subscriptions live in the popup, because the callbacks capture it.
 */
#include "board/game_settings_popup.h"

#include "board/toggle_binding.h"
#include "game/game_manager.h"
#include "game/scene_instance.h"

namespace Fenwold::Sudoku {

namespace {
// With no game manager the change goes nowhere, and the switch isn't told.
void SetGameSetting(const char* setting, bool isOn) {
    if (GameManager* game = InstanceIfAny<GameManager>()) game->SetGameSetting(setting, isOn);
}
}  // namespace

void GameSettingsPopup::OnShowing(const PopupData& inData) {
    Popup::OnShowing(inData);
    if (bound) return;
    const GameManager* game = InstanceIfAny<GameManager>();
    if (!game) return;
    // Set only once a manager has been found, so a show without one leaves the popup unbound and
    // the next show tries again.
    bound = true;
    mistakesChanged = BindToggle(mistakesToggle, game->ShowIncorrectNumbers(),
                                 [this](bool isOn) { OnMistakesToggleChanged(isOn); });
    notesChanged = BindToggle(notesToggle, game->RemoveNumbersFromNotes(),
                              [this](bool isOn) { OnNotesToggleChanged(isOn); });
    numbersChanged = BindToggle(numbersToggle, game->HideAllPlacedNumbers(),
                                [this](bool isOn) { OnNumbersToggleChanged(isOn); });
    largeTextChanged = BindToggle(largeTextToggle, game->LargeText(),
                                  [this](bool isOn) { OnLargeTextToggleChanged(isOn); });
    highlightNotesChanged = BindToggle(highlightNotesToggle, game->HighlightNotes(),
                                       [this](bool isOn) { OnHighlightNotesToggleChanged(isOn); });
}

void GameSettingsPopup::OnMistakesToggleChanged(bool isOn) { SetGameSetting("mistakes", isOn); }
void GameSettingsPopup::OnNotesToggleChanged(bool isOn) { SetGameSetting("notes", isOn); }
void GameSettingsPopup::OnNumbersToggleChanged(bool isOn) { SetGameSetting("numbers", isOn); }
void GameSettingsPopup::OnLargeTextToggleChanged(bool isOn) { SetGameSetting("text", isOn); }
void GameSettingsPopup::OnHighlightNotesToggleChanged(bool isOn) {
    SetGameSetting("highlight", isOn);
}

}  // namespace Fenwold::Sudoku
