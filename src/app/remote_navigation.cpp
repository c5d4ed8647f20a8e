#include "app/remote_navigation.h"

#include "board/game_screen.h"
#include "board/main_screen.h"
#include "board/puzzle_complete_popup.h"
#include "board/screen_layouts.h"
#include "board/settings_popup.h"
#include "input/smart_tv.h"
#include "ui/popup.h"

namespace Fenwold::Sudoku {

SmartTV& AddRemoteNavigation(SceneObject& object, const InterfaceLayout& ui) {
    SmartTV& tv = object.AddComponent<SmartTV>();
    tv.NewGameButton = ui.main.newGameButton;
    tv.ContinueButton = ui.main.continueButton;

    const DifficultyChoiceLayout& choice = ui.difficultyChoice;
    Button** difficulties[] = {&tv.EasyButton,   &tv.MediumButton, &tv.HardButton,
                               &tv.ExpertButton, &tv.MasterButton, &tv.ProButton,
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
    tv.NewGameButton2 = ui.puzzleComplete.newGameButton;
    tv.MainMenuButton2 = ui.puzzleComplete.mainMenuButton;
    tv.ExitYes = ui.exitConfirm.yesButton;
    tv.ExitNo = ui.exitConfirm.noButton;

    tv.SettingsPopup = &ui.settings.popup->Object();
    tv.SelectThemePopup = &ui.themeChoice.popup->Object();
    tv.SelectDifficultyPopup = &choice.popup->Object();
    tv.MainScreen = &ui.main.screen->Object();
    tv.GameScreen = &game.screen->Object();
    tv.GameExit = &ui.exitConfirm.popup->Object();
    tv.PuzzleCompletePopup = &ui.puzzleComplete.popup->Object();
    return tv;
}

}  // namespace Fenwold::Sudoku
