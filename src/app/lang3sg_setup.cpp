/*
 * Attaches Lang3SG to an object and points its fields at the widgets of the finished layouts, one
 * screen after another. Most widgets pass through ObjectOf, which turns a component into the scene
 * object that carries it. Groups of similar fields go through small tables of field addresses,
 * matched by index with an array of the layout. Nothing is searched by name, so the layouts in
 * `parts` must be filled before the call.
 */
#include "app/lang3sg_setup.h"

#include "app/game_scene.h"
#include "board/game_screen.h"
#include "board/main_screen.h"
#include "board/puzzle_complete_popup.h"
#include "engine/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/drawable.h"
#include "engine/ui/rect_transform.h"
#include "glue/lang3sg.h"

namespace Fenwold::Sudoku {

namespace {

// A widget the layout left null gives a null reference, so the field is cleared instead of a null
// component being followed.
SceneObject* ObjectOf(const Component* component) {
    return component ? &component->Object() : nullptr;
}

}  // namespace

Lang3SG& AddLang3SG(SceneObject& object, const GameScene& parts) {
    Lang3SG& glue = object.AddComponent<Lang3SG>();
    const InterfaceLayout& ui = parts.ui;

    const MainScreenLayout& main = ui.main;
    // Position decides the pairing: titleLetters[1] goes to WordU and titleLetters[5] to WordU2.
    // The loop runs over the layout's letters, so a seventh letter needs a seventh entry here
    // first.
    SceneObject** letters[] = {&glue.WordS, &glue.WordU, &glue.WordD,
                               &glue.WordO, &glue.WordK, &glue.WordU2};
    for (size_t i = 0; i < main.titleLetters.size(); ++i)
        *letters[i] = ObjectOf(main.titleLetters[i]);
    glue.WordNewGame = ObjectOf(main.newGameText);
    glue.WordContinue = ObjectOf(main.continueText);
    glue.WordSelectATheme = ObjectOf(ui.themeChoice.titleText);
    glue.WordLIGHT = ObjectOf(ui.themeChoice.lightText);
    glue.WordDARK = ObjectOf(ui.themeChoice.darkText);
    glue.WordStatistics = ObjectOf(ui.stats.titleText);

    const SettingsLayout& settings = ui.settings;
    // Three screens share this field name: the plain one is the settings title, 2 the game
    // settings title and 3 the difficulty choice title.
    glue.LangHeaderText = ObjectOf(settings.titleText);
    glue.LangMusicText = ObjectOf(settings.musicText);
    glue.LangSoundEffectsText = ObjectOf(settings.soundText);
    glue.LangGameSettingsButton = ObjectOf(settings.gameSettingsText);
    // Without a number the pair belongs to the music switch, with a 2 to the sound switch.
    glue.LangOff = ObjectOf(settings.music.offText);
    glue.LangOn = ObjectOf(settings.music.onText);
    glue.LangOff2 = ObjectOf(settings.sound.offText);
    glue.LangOn2 = ObjectOf(settings.sound.onText);

    const GameSettingsLayout& gameSettings = ui.gameSettings;
    glue.LangHeaderText2 = ObjectOf(gameSettings.titleText);
    // Holds addresses of glue's fields, not their values, so that the loop below writes into the
    // component itself.
    struct RowFields {
        SceneObject** header;
        SceneObject** description;
        SceneObject** off;
        SceneObject** on;
    };
    const RowFields rows[] = {
        {&glue.LangHeader1, &glue.LangDescription1, &glue.LangOffText1, &glue.LangOnText1},
        {&glue.LangHeader2, &glue.LangDescription2, &glue.LangOffText2, &glue.LangOnText2},
        {&glue.LangHeader3, &glue.LangDescription3, &glue.LangOffText3, &glue.LangOnText3},
    };
    // Rows count from 0 and field names from 1: rows[0] fills LangHeader1, LangDescription1,
    // LangOffText1 and LangOnText1. The table has three entries, so the layout may not have more
    // rows than that.
    for (size_t i = 0; i < gameSettings.rows.size(); ++i) {
        const GameSettingsLayout::Row& row = gameSettings.rows[i];
        *rows[i].header = ObjectOf(row.headerText);
        *rows[i].description = ObjectOf(row.descriptionText);
        *rows[i].off = ObjectOf(row.toggle.offText);
        *rows[i].on = ObjectOf(row.toggle.onText);
    }

    const DifficultyChoiceLayout& choice = ui.difficultyChoice;
    glue.LangHeaderText3 = ObjectOf(choice.titleText);
    glue.LangMessage = ObjectOf(choice.messageText);
    // Despite their names these fields receive the texts of the buttons, not the buttons. The
    // order must be that of difficultyTexts: index 3 is LangExpertButton, index 4 MasterButton.
    // Swapping two entries would attach a label to the wrong difficulty without any error.
    SceneObject** difficulties[] = {
        &glue.LangEasyButton, &glue.LangMediumButton, &glue.LangHardButton, &glue.LangExpertButton,
        &glue.MasterButton,   &glue.ProButton,        &glue.LegendButton,   &glue.ChampionButton};
    for (size_t i = 0; i < choice.difficultyTexts.size(); ++i)
        *difficulties[i] = ObjectOf(choice.difficultyTexts[i]);

    // In this group the Lang fields take labels, while HintButton and HintButtonCrazy take the
    // buttons themselves. textHint is passed on just as the layout holds it. boardArea is followed
    // without a null check, so the layout must have set it.
    const GameScreenLayout& game = ui.game;
    glue.LangUndoButton = ObjectOf(game.undoText);
    glue.LangEraseButton = ObjectOf(game.eraseText);
    glue.LangNotesButton = ObjectOf(game.notesText);
    glue.LangHintButton = ObjectOf(game.hintText);
    glue.LangCrazyHintButton = ObjectOf(game.crazyHintText);
    glue.NoteOnOffText = ObjectOf(game.noteOnOffText);
    glue.MistakeText = ObjectOf(game.mistakeText);
    glue.ComText = ObjectOf(game.spareText);
    glue.YADifficultyText = ObjectOf(game.difficultyText);
    glue.YATimeText = ObjectOf(game.timeText);
    glue.HintButton = ObjectOf(game.hintButton);
    glue.HintButtonCrazy = ObjectOf(game.hintButtonCrazy);
    glue.TextHint = game.textHint;
    glue.TextHintTimer = ObjectOf(game.hintTimerText);
    // The board goes while the clock is stopped for an advertisement, so a paused game
    // cannot be studied.
    glue.YAEvent = &game.boardArea->Object();

    const PuzzleCompleteLayout& complete = ui.puzzleComplete;
    glue.PuzzleCompletePopupTitleText = ObjectOf(complete.titleText);
    // Texts 2 to 4 are the captions beside the difficulty, time and best time, not the values
    // shown there.
    glue.PuzzleCompletePopupText1 = ObjectOf(complete.messageText);
    glue.PuzzleCompletePopupText2 = ObjectOf(complete.difficultyCaption);
    glue.PuzzleCompletePopupText3 = ObjectOf(complete.timeCaption);
    glue.PuzzleCompletePopupText4 = ObjectOf(complete.bestTimeCaption);
    glue.PuzzleCompletePopupNewBestIndicator = ObjectOf(complete.newBestText);
    glue.PuzzleCompletePopupNewGameButton = ObjectOf(complete.newGameText);
    glue.PuzzleCompletePopupMainMenuButton = ObjectOf(complete.mainMenuText);

    // The panel is part of the game screen's layout. UndoMistakeReAd gets the label of its
    // continue button, and ContinueButton at the end gets the button, so hiding one is not hiding
    // the other. mistakeDisplay comes from the game screen, not from the panel.
    const MistakesPanelLayout& panel = game.mistakesPanel;
    glue.TheEnd = ObjectOf(panel.titleText);
    glue.UndoMistakeReAd = ObjectOf(panel.continueText);
    glue.NewGameReAd = ObjectOf(panel.newGameText);
    glue.Mistake = game.mistakeDisplay;
    glue.MistakesAD = panel.panel;
    // The panel's own continue: the one hidden while the lost game waits for its
    // advertisement, and shown again by the reset.
    glue.ContinueButton = ObjectOf(panel.continueButton);
    return glue;
}

}  // namespace Fenwold::Sudoku
