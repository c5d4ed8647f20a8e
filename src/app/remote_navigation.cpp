/*
 * Copies the buttons, popups and screens of a finished interface layout into the fields of one new
 * SmartTV component. Buttons go over as the pointers the layout holds, while popups and screens go
 * over as the scene objects that carry them. For a switch, SwitchFocus supplies a Button on the
 * switch's own object. The layout has to be filled in before the call, because the fields are set
 * once here and do not follow later changes to it.
 */
#include "app/remote_navigation.h"

#include "board/game_screen.h"
#include "board/game_settings_popup.h"
#include "board/main_screen.h"
#include "board/puzzle_complete_popup.h"
#include "board/screen_layouts.h"
#include "board/settings_popup.h"
#include "board/stats_screen.h"
#include "board/toggle_slider.h"
#include "engine/ui/button.h"
#include "input/smart_tv.h"
#include "ui/popup.h"

namespace Fenwold::Sudoku {

namespace {

// A focus target on a switch: it has no listeners (a tap still drags the switch), the remote's
// OK flips the switch it sits on.
Button* SwitchFocus(const SwitchLabels& labels) {
    // A layout without this switch gives a null focus target instead of a failure.
    if (!labels.toggle) return nullptr;
    SceneObject& object = labels.toggle->Object();
    // An existing button is reused, so asking twice for the same switch gives the same target and
    // does not stack a second Button on the object.
    if (Button* button = object.GetComponent<Button>()) return button;
    return &object.AddComponent<Button>();
}

}  // namespace

SmartTV& AddRemoteNavigation(SceneObject& object, const InterfaceLayout& ui,
                             const RemoteExtras& extras) {
    SmartTV& tv = object.AddComponent<SmartTV>();
    tv.NewGameButton = ui.main.newGameButton;
    tv.ContinueButton = ui.main.continueButton;

    const DifficultyChoiceLayout& choice = ui.difficultyChoice;
    // The order pairs each slot with the layout's button of the same index: 0 fills EasyButton, 7
    // fills ChampionButton. There are eight slots, so difficultyButtons must not hold more than
    // eight.
    Button** difficulties[] = {&tv.EasyButton,   &tv.MediumButton,  &tv.HardButton,
                               &tv.ExpertButton, &tv.MasterButton,  &tv.ProButton,
                               &tv.LegendButton, &tv.ChampionButton};
    for (size_t i = 0; i < choice.difficultyButtons.size(); ++i)
        *difficulties[i] = choice.difficultyButtons[i];
    tv.XButton = choice.closeButton;

    const GameScreenLayout& game = ui.game;
    tv.UndoButton = game.undoButton;
    tv.EraseButton = game.eraseButton;
    tv.NotesButton = game.notesButton;
    tv.HintButton = game.hintButtonCrazy;
    tv.BackButton = game.backButton;
    tv.TeachButton = game.teachButton;
    tv.NewGameButton2 = ui.puzzleComplete.newGameButton;
    tv.MainMenuButton2 = ui.puzzleComplete.mainMenuButton;
    tv.ExitYes = ui.exitConfirm.yesButton;
    tv.ExitNo = ui.exitConfirm.noButton;

    // The popup and screen pointers are dereferenced without a test, so each of them must be set
    // by now.
    tv.SettingsPopup = &ui.settings.popup->Object();
    tv.SelectThemePopup = &ui.themeChoice.popup->Object();
    tv.SelectDifficultyPopup = &choice.popup->Object();
    tv.MainScreen = &ui.main.screen->Object();
    tv.GameScreen = &game.screen->Object();
    tv.GameExit = &ui.exitConfirm.popup->Object();
    tv.PuzzleCompletePopup = &ui.puzzleComplete.popup->Object();

    tv.StatsRoundButton = ui.main.statsButton;
    tv.SettingsRoundButton = ui.main.settingsButton;
    tv.ThemeRoundButton = ui.main.themeButton;
    tv.MusicSwitch = SwitchFocus(ui.settings.music);
    tv.SoundSwitch = SwitchFocus(ui.settings.sound);
    tv.GameSettingsButton = ui.settings.gameSettingsButton;
    tv.SettingsClose = ui.settings.closeButton;
    tv.GameSettingsPopup = &ui.gameSettings.popup->Object();
    // Rows are matched by position: row 0 is the mistakes switch, 1 the notes, 2 the numbers.
    // Reordering the layout's rows needs the same change here, and a fourth row needs a fourth
    // slot.
    Button** switches[] = {&tv.MistakesSwitch, &tv.NotesSwitch, &tv.NumbersSwitch};
    for (size_t i = 0; i < ui.gameSettings.rows.size(); ++i)
        *switches[i] = SwitchFocus(ui.gameSettings.rows[i].toggle);
    tv.LargeTextSwitch = SwitchFocus(ui.gameSettings.largeText.toggle);
    tv.HighlightNotesSwitch = SwitchFocus(ui.gameSettings.highlightNotes.toggle);
    tv.GameSettingsClose = ui.gameSettings.closeButton;
    tv.LightButton = ui.themeChoice.lightButton;
    tv.DarkButton = ui.themeChoice.darkButton;
    tv.ThemeClose = ui.themeChoice.closeButton;
    tv.StatsScreen = &ui.stats.screen->Object();
    tv.StatsBack = ui.stats.backButton;
    tv.MistakesPanel = game.mistakesPanel.panel;
    tv.MistakeContinue = game.mistakesPanel.continueButton;
    tv.MistakeNewGame = game.mistakesPanel.newGameButton;
    // Extras the caller left at their defaults arrive here as null.
    tv.OutOfHintsPopup = extras.outOfHintsPopup;
    tv.OutOfHintsReward = extras.outOfHintsReward;
    tv.OutOfHintsClose = extras.outOfHintsClose;
    tv.AdPanel = extras.adPanel;
    tv.KeyboardHelpPopup = extras.keyboardHelpPopup;
    tv.KeyboardHelpClose = extras.keyboardHelpClose;
    return tv;
}

}  // namespace Fenwold::Sudoku
