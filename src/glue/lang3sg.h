#pragma once
// Glue between the scene and the game, on the object named "Lang3SG": the fields the scene
// sets and the operations it wires, each handed to the part that does it:
// - the start-time texts in the device's language, written when the scene starts;
// - the mistake limit's window, panels and reset (mistake_limit.h);
// - the advertisement hooks and the game's pause for them (advertisement_hooks.h);
// - the desktop digit keys (digit_keys.h);
// - the background music's switch (sound/audio_player_switch.h).
//
// Every object reference is set by the scene; one left null makes what needs it do nothing.

#include <cstdint>
#include <string>

#include "ads/ya_mistake_continue.h"
#include "board/mistake_count.h"
#include "engine/component.h"
#include "glue/advertisement_hooks.h"
#include "glue/mistake_limit.h"

namespace Fenwold {
class SceneObject;
}

class Lang3SG final : public Fenwold::Component,
                      public Fenwold::Sudoku::MistakeLimitHost,
                      public YaMistakeContinue {
public:
    using Object = Fenwold::SceneObject*;

    // Class-wide, one per process and never saved.
    static inline std::int32_t SumMistake = 0;  // not 0: mistakes are not counted
    static inline std::string ReAD;  // "mistake" while the continue-after-mistakes ad is pending

    std::string Lang_3sg;  // the system language read at start

    // Objects with a text label whose text is written at start.
    // Title and main screen.
    Object WordS = nullptr;
    Object WordU = nullptr;
    Object WordD = nullptr;
    Object WordO = nullptr;
    Object WordK = nullptr;
    Object WordU2 = nullptr;
    Object WordNewGame = nullptr;
    Object WordContinue = nullptr;
    Object WordSelectATheme = nullptr;
    Object WordLIGHT = nullptr;
    Object WordDARK = nullptr;
    Object WordStatistics = nullptr;
    // Settings popup.
    Object LangHeaderText = nullptr;
    Object LangMusicText = nullptr;
    Object LangSoundEffectsText = nullptr;
    Object LangGameSettingsButton = nullptr;
    Object LangOff = nullptr;
    Object LangOn = nullptr;
    Object LangOff2 = nullptr;
    Object LangOn2 = nullptr;
    // Game settings popup.
    Object LangHeaderText2 = nullptr;
    Object LangHeader1 = nullptr;
    Object LangDescription1 = nullptr;
    Object LangOffText1 = nullptr;
    Object LangOnText1 = nullptr;
    Object LangHeader2 = nullptr;
    Object LangDescription2 = nullptr;
    Object LangOffText2 = nullptr;
    Object LangOnText2 = nullptr;
    Object LangHeader3 = nullptr;
    Object LangDescription3 = nullptr;
    Object LangOffText3 = nullptr;
    Object LangOnText3 = nullptr;
    // Difficulty choice.
    Object LangHeaderText3 = nullptr;
    Object LangMessage = nullptr;
    Object LangEasyButton = nullptr;
    Object LangMediumButton = nullptr;
    Object LangHardButton = nullptr;
    Object LangExpertButton = nullptr;
    Object MasterButton = nullptr;
    Object ProButton = nullptr;
    Object LegendButton = nullptr;
    Object ChampionButton = nullptr;
    // Game screen.
    Object LangUndoButton = nullptr;
    Object LangEraseButton = nullptr;
    Object LangNotesButton = nullptr;
    Object LangHintButton = nullptr;
    Object LangCrazyHintButton = nullptr;
    Object NoteOnOffText = nullptr;
    Object MistakeText = nullptr;
    Object ComText = nullptr;
    // Puzzle complete popup.
    Object PuzzleCompletePopupTitleText = nullptr;
    Object PuzzleCompletePopupText1 = nullptr;
    Object PuzzleCompletePopupText2 = nullptr;
    Object PuzzleCompletePopupText3 = nullptr;
    Object PuzzleCompletePopupText4 = nullptr;
    Object PuzzleCompletePopupNewBestIndicator = nullptr;
    Object PuzzleCompletePopupNewGameButton = nullptr;
    Object PuzzleCompletePopupMainMenuButton = nullptr;
    // Mistakes panel.
    Object TheEnd = nullptr;
    Object UndoMistakeReAd = nullptr;
    Object NewGameReAd = nullptr;

    // Labels recoloured at start.
    Object YADifficultyText = nullptr;
    Object YATimeText = nullptr;
    // The plain hint button is hidden at start and the one through an advertisement shown.
    Object HintButton = nullptr;
    Object HintButtonCrazy = nullptr;

    // Mistake limit.
    Object Mistake = nullptr;         // the counter with its caption
    Object MistakesAD = nullptr;      // the game-over panel
    Object ContinueButton = nullptr;  // hidden while a lost game is pending

    // Advertisement hint button and pause.
    Object TextHint = nullptr;       // the button's caption, shown when it is ready
    Object TextHintTimer = nullptr;  // its countdown label, shown during the cool-down
    Object YAEvent = nullptr;        // hidden while the game is paused for an advertisement
    float timeAndroid = 0;           // seconds since start when the paced ad last showed
    std::int32_t TimerADS = 60;      // seconds left on the advertisement hint's cool-down

    // Mistake limit.
    // Opens a 1-second window (game time) in which nothing is counted, so rebuilds of the
    // board do not count its wrong numbers again.
    void SumMis();
    void SumMis2();
    // The panel's continue button: hide the panel, mark the ad pending and ask for it.
    void OnRewardedCrazyMistake();
    void CloseMistakesAD();
    void MistakeNull();
    // For the interstitial placement when its ad closed or failed: completes a pending
    // continue (true) or leaves everything as it is (false, the ad earns a hint instead).
    bool ContinueAfterMistakesIfPending() override;
    // For the board's counting: SumMistake open, and the third counted mistake.
    bool IsMistakeCountSuppressed() const override { return mistakes.IsWindowOpen(); }
    void ShowMistakesPanel() override;

    // Advertisements.
    // An interstitial at most once per 60 seconds of game time, none in the first minute.
    void ShowInterstitialCrazy();
    // An interstitial, whose closure earns a hint, when the selected cell is blank.
    void OnRewardedCrazy();
    // Starts the advertisement hint button's cool-down, one TimerAD a second from now on.
    void AdTimer();
    void TimerAD();
    void YA_Pause_Game_On();
    void YA_Pause_Game_Off();

    // Silence and restore the background music's player, keeping its place.
    void SoundOff();
    void SoundOn();

protected:
    // Writes the start-time texts in the Platform service's language (none: English), so the
    // labels must exist when the scene is built.
    void OnCreate() override;
    // The desktop digit keys.
    void OnFrame() override;

private:
    Fenwold::Sudoku::MistakeLimit mistakes{*this,
                                           {Mistake, MistakesAD, ContinueButton, SumMistake, ReAD}};
    Fenwold::Sudoku::AdvertisementHooks ads{
        *this, {HintButtonCrazy, TextHint, TextHintTimer, YAEvent, timeAndroid, TimerADS}};
};
