#include "app/scene_wiring.h"

#include <functional>
#include <string>

#include "ads/house_interstitial_panel.h"
#include "app/game_scene.h"
#include "board/game_settings_popup.h"
#include "board/mistake_count.h"
#include "board/needed_techniques.h"
#include "board/puzzle_board.h"
#include "board/puzzle_board_cell.h"
#include "board/puzzle_complete_popup.h"
#include "board/settings_popup.h"
#include "board/teaching_hint.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "game/game_manager.h"
#include "game/puzzle_data.h"
#include "glue/lang3sg.h"
#include "texts/runtime_texts.h"
#include "ui/popup.h"
#include "ui/popup_manager.h"
#include "ui/screen_manager.h"
#include "ui/theme_manager.h"

namespace Fenwold::Sudoku {

namespace {

void OnClick(Button* button, std::function<void()> action) {
    if (button) button->onClick.AddListener(std::move(action));
}

void OpensPopup(Button* button, PopupManager* popups, const std::string& id) {
    OnClick(button, [popups, id] { popups->Show(id); });
}

void ClosesPopup(Button* button, Popup* popup) {
    OnClick(button, [popup] { popup->Hide(true); });
}

void WireMainScreen(const GameScene& parts) {
    const MainScreenLayout& main = parts.ui.main;
    OpensPopup(main.newGameButton, parts.popups, LayoutId::SelectDifficulty);
    // The board is rebuilt for the continued game; its wrong numbers were counted already,
    // and the count kept with the game (from before a restart, too) goes on.
    OnClick(main.continueButton, [game = parts.game, glue = parts.glue] {
        glue->SumMis();
        game->ContinueActiveGame();
        glue->SumMis2();
        RestoreMistakeCount(glue->GetScene());
    });
    OnClick(main.statsButton, [screens = parts.screens] { screens->Show(LayoutId::StatsScreen); });
    OpensPopup(main.settingsButton, parts.popups, LayoutId::Settings);
    OpensPopup(main.themeButton, parts.popups, LayoutId::SelectTheme);
}

void WireChoices(const GameScene& parts) {
    const DifficultyChoiceLayout& choice = parts.ui.difficultyChoice;
    for (size_t i = 0; i < DifficultyIds.size(); ++i)
        OnClick(choice.difficultyButtons[i],
                [popup = choice.popup, game = parts.game, glue = parts.glue,
                 id = std::string(DifficultyIds[i])] {
                    popup->Hide(false);
                    game->PlayNewGame(id);
                    // A new game counts its own mistakes, and a lost one's panel goes with it.
                    glue->CloseMistakesAD();
                    glue->MistakeNull();
                });
    ClosesPopup(choice.closeButton, choice.popup);

    const ThemeChoiceLayout& theme = parts.ui.themeChoice;
    for (auto [button, index] :
         {std::pair{theme.lightButton, kLightTheme}, std::pair{theme.darkButton, kDarkTheme}})
        OnClick(button, [popup = theme.popup, themes = parts.themes, themeIndex = index] {
            themes->SetActiveTheme(themeIndex);
            popup->Hide(false);
        });
    ClosesPopup(theme.closeButton, theme.popup);
}

void WireSettings(const GameScene& parts) {
    const SettingsLayout& settings = parts.ui.settings;
    // The game settings open over the sound settings, so the back key returns to them.
    OpensPopup(settings.gameSettingsButton, parts.popups, LayoutId::GameSettings);
    ClosesPopup(settings.closeButton, settings.popup);
    ClosesPopup(parts.ui.gameSettings.closeButton, parts.ui.gameSettings.popup);
}

void WireGameScreen(const GameScene& parts) {
    const GameScreenLayout& game = parts.ui.game;
    PuzzleBoard* board = parts.board.board;
    OnClick(game.backButton, [screens = parts.screens] { screens->Back(); });
    OnClick(game.undoButton, [board] { board->Undo(); });
    OnClick(game.eraseButton, [board] { board->Erase(); });
    OnClick(game.notesButton, [board] { board->ToggleNotes(); });
    OnClick(game.hintButton, [board] { board->Hint(); });
    OnClick(game.teachButton, [teaching = parts.board.teachingHint] {
        if (teaching) teaching->Press();
    });

    // The hint through an advertisement, for a blank cell only: the button rests for its
    // cool-down while the advertisement earns the hint.
    Lang3SG* glue = parts.glue;
    OnClick(game.hintButtonCrazy, [glue, hint = game.hintButtonCrazy] {
        if (!PuzzleBoardCell::CeilSelected.empty()) return;
        hint->interactable = false;
        if (glue->TextHint) glue->TextHint->SetActive(false);
        if (glue->TextHintTimer) glue->TextHintTimer->SetActive(true);
        glue->AdTimer();
        glue->OnRewardedCrazy();
    });
}

// Every rebuild of the board for a setting or a theme draws its wrong numbers again; the
// glue's no-counting window stays open exactly while the board rebuilds.
void WireRebuilds(const GameScene& parts) {
    Lang3SG* glue = parts.glue;
    parts.board.board->OnRebuildBegin.AddListener([glue] { glue->SumMis(); });
    parts.board.board->OnRebuildEnd.AddListener([glue] { glue->SumMis2(); });
}

void WireMistakesPanel(const GameScene& parts) {
    const MistakesPanelLayout& panel = parts.ui.game.mistakesPanel;
    Lang3SG* glue = parts.glue;
    OnClick(panel.continueButton, [glue] { glue->OnRewardedCrazyMistake(); });
    // A fresh game of the same level, the lost one dropped.
    OnClick(panel.newGameButton, [glue, game = parts.game] {
        glue->CloseMistakesAD();
        glue->MistakeNull();
        if (const PuzzleData* puzzle = game->ActivePuzzleData())
            game->PlayNewGame(std::string(puzzle->groupId));
    });
}

// The clock stops, and the music rests, while an advertisement covers the game.
void WireAdvertisements(const GameScene& parts) {
    Lang3SG* glue = parts.glue;
    HouseInterstitialPanel* panel = parts.ads.interstitialPanel;
    if (!panel) return;
    panel->OnOpened.AddListener([glue] {
        glue->YA_Pause_Game_On();
        glue->SoundOff();
    });
    panel->OnClosed.AddListener([glue] {
        glue->SoundOn();
        glue->YA_Pause_Game_Off();
    });
}

void WireEndings(Scene& scene, const GameScene& parts) {
    const PuzzleCompleteLayout& complete = parts.ui.puzzleComplete;
    // The game manager's callback starts the next game on a choice and goes back on a cancel.
    OnClick(complete.newGameButton, [popup = complete.popup, glue = parts.glue] {
        glue->CloseMistakesAD();
        glue->MistakeNull();
        popup->HideWithAction("new_game");
    });
    ClosesPopup(complete.mainMenuButton, complete.popup);
    // The board still shows the solved puzzle while its popup opens, so the rating costs
    // nothing when a game starts.
    complete.popup->neededTechniques = [&scene, board = parts.board.board]() -> std::string {
        const PuzzleData* solved = board ? board->ActivePuzzleData() : nullptr;
        if (!solved) return {};
        return NeededTechniquesLine(NeededTechniques(*solved), CurrentTextSet(scene));
    };

    const ExitConfirmLayout& exit = parts.ui.exitConfirm;
    OnClick(exit.yesButton, [&scene] { scene.Quit(); });
    ClosesPopup(exit.noButton, exit.popup);
}

}  // namespace

void WireButtons(Scene& scene, const GameScene& parts) {
    WireMainScreen(parts);
    WireChoices(parts);
    WireSettings(parts);
    WireGameScreen(parts);
    WireRebuilds(parts);
    WireMistakesPanel(parts);
    WireAdvertisements(parts);
    WireEndings(scene, parts);
}

}  // namespace Fenwold::Sudoku
