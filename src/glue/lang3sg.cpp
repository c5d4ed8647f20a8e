/*
 * Prepares the scene's labels and hint buttons once at start, then forwards each wired operation
 * to the mistake limit, the advertisement hooks or a free function. Both members hold references
 * to this component's fields, so a value changed on either side is seen by the other. A continue
 * after a lost game crosses both: the mistake limit marks it pending, the hooks ask for the
 * interstitial, and ContinueAfterMistakesIfPending completes it.
 */
#include "glue/lang3sg.h"

#include <string>

#include "engine/log.h"
#include "engine/platform.h"
#include "engine/scene.h"
#include "engine/ui/color.h"
#include "glue/digit_keys.h"
#include "glue/optional_objects.h"
#include "glue/start_text_writer.h"
#include "sound/audio_player_switch.h"
#include "texts/language_choice.h"

using Fenwold::Label;
using Fenwold::Log;
using Fenwold::SceneObject;
using Fenwold::Sudoku::LabelOf;
using Fenwold::Sudoku::SetShown;

namespace {

constexpr Fenwold::Color kAdLabelColor = Fenwold::Color::FromBytes(27, 129, 255, 255);

}  // namespace

void Lang3SG::OnCreate() {
    for (SceneObject* label : {YADifficultyText, YATimeText})
        if (Label* l = LabelOf(label)) l->color = kAdLabelColor;
    SetShown(HintButton, false);
    SetShown(HintButtonCrazy, true);

    const auto* platform = GetScene().Service<Fenwold::Platform>();
    Lang_3sg = platform ? platform->SystemLanguage() : std::string();
    const Fenwold::Sudoku::LanguageChoice choice = Fenwold::Sudoku::ChooseLanguage(Lang_3sg);
    Log::Info(choice.logLine);
    Fenwold::Sudoku::WriteStartTexts(*this, choice.set);
}

// The game-over panel is passed along so that digits stop reaching the board while it is active.
void Lang3SG::OnFrame() { Fenwold::Sudoku::TypeDigitKeys(GetScene(), MistakesAD); }

// Mistake limit.

void Lang3SG::SumMis() { mistakes.OpenWindow(); }

void Lang3SG::SumMis2() { mistakes.CloseWindow(); }

void Lang3SG::OnRewardedCrazyMistake() {
    // The mark comes before the request: an advertisement that closes or fails asks
    // ContinueAfterMistakesIfPending, which answers false as long as nothing is marked.
    mistakes.AwaitContinueAd();
    ads.ShowInterstitial();
}

void Lang3SG::CloseMistakesAD() { mistakes.Close(); }

void Lang3SG::MistakeNull() { mistakes.Reset(); }

void Lang3SG::ShowMistakesPanel() { mistakes.ShowPanel(); }

bool Lang3SG::ContinueAfterMistakesIfPending() { return mistakes.FinishContinue(); }

// Advertisements.

void Lang3SG::ShowInterstitialCrazy() { ads.ShowPacedInterstitial(); }

void Lang3SG::OnRewardedCrazy() { ads.ShowForHint(); }

void Lang3SG::AdTimer() { ads.StartCooldown(); }

// The same step the timer runs, so a direct call takes one more second off the countdown.
void Lang3SG::TimerAD() { ads.CooldownStep(); }

void Lang3SG::YA_Pause_Game_On() { ads.PauseGame(); }

void Lang3SG::YA_Pause_Game_Off() { ads.ResumeGame(); }

// Background music.

void Lang3SG::SoundOff() { Fenwold::SetAudioPlayerEnabled(GetScene(), "sound_bkg-music", false); }

void Lang3SG::SoundOn() { Fenwold::SetAudioPlayerEnabled(GetScene(), "sound_bkg-music", true); }
