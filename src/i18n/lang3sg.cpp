/*
 * Runs the glue between the scene's objects and the game: it writes the interface texts at
 * creation, turns a desktop's digit keys into presses of the number buttons, and handles the
 * mistakes panel, the interstitials, the hint cooldown and the music switch. The mistakes panel
 * holds the game paused through lostGameHeld. Continuing from it goes in two steps:
 * OnRewardedCrazyMistake notes "mistake" in ReAD and asks for the advertisement, and
 * ContinueAfterMistakesIfPending later uses up that note and resets the count.
 */
#include "i18n/lang3sg.h"

#include <string>

#include "ads/ya_interstitial_placement.h"
#include "board/puzzle_board_cell.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/color.h"
#include "engine/ui/drawable.h"
#include "engine/ui/group_opacity.h"
#include "game/game_manager.h"
#include "game/scene_instance.h"
#include "i18n/start_text_writer.h"
#include "sound/audio_player_switch.h"
#include "texts/language_choice.h"
#include "ui/clickable_list_item.h"
#include "ui/popup_manager.h"
#include "ui/screen_manager.h"

using Fenwold::Button;
using Fenwold::Label;
using Fenwold::Log;
using Fenwold::SceneObject;
using Fenwold::Sudoku::PuzzleBoardCell;

namespace {

constexpr double kSuppressSeconds = 1.0;  // game time
constexpr double kAdPacingSeconds = 60;
constexpr std::int32_t kAdHintCooldown = 60;  // seconds
constexpr Fenwold::Color kAdLabelColor = Fenwold::Color::FromBytes(27, 129, 255, 255);

Label* LabelOf(SceneObject* object) { return object ? object->GetComponent<Label>() : nullptr; }

void SetText(SceneObject* object, std::string_view text) {
    if (Label* label = LabelOf(object)) label->text = text;
}

void SetShown(SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void Lang3SG::OnCreate() {
    for (SceneObject* label : {YADifficultyText, YATimeText})
        if (Label* l = LabelOf(label)) l->color = kAdLabelColor;
    SetShown(HintButton, false);
    SetShown(HintButtonCrazy, true);

    const auto* platform = GetScene().Service<Fenwold::Platform>();
    // Without a platform service the language is an empty string, and ChooseLanguage still picks
    // the set.
    Lang_3sg = platform ? platform->SystemLanguage() : std::string();
    const Fenwold::Sudoku::LanguageChoice choice = Fenwold::Sudoku::ChooseLanguage(Lang_3sg);
    Log::Info(choice.logLine);
    Fenwold::Sudoku::WriteStartTexts(*this, choice.set);
}

void Lang3SG::OnFrame() {
    const Fenwold::Input& input = GetScene().GetInput();
    // Remotes are served by the remote navigation; phones and consoles have no digit row.
    if (input.GetDeviceType() != Fenwold::DeviceType::Desktop) return;
    if (!BoardTakesDigits()) return;
    for (int digit = 1; digit <= 9; ++digit) {
        // Keypad and top row count as one key here: pressing both 5s in one frame gives a single
        // press.
        if (!input.GetKeyDown(Fenwold::KeypadDigit(digit)) &&
            !input.GetKeyDown(Fenwold::AlphaDigit(digit)))
            continue;
        Log::Info("Press " + std::to_string(digit));
        PressNumberButton(digit);
    }
}

// A missing screen or popup manager does not block the digits; only a known other screen, an open
// popup or the active mistakes panel does.
bool Lang3SG::BoardTakesDigits() const {
    const auto* screens = Fenwold::Sudoku::InstanceIfAny<Fenwold::ScreenManager>();
    if (screens && screens->CurrentScreenId() != "game") return false;
    const auto* popups = Fenwold::Sudoku::InstanceIfAny<Fenwold::PopupManager>();
    if (popups && !popups->ActivePopups().empty()) return false;
    return !(MistakesAD && MistakesAD->ActiveSelf());
}

void Lang3SG::PressNumberButton(int digit) {
    // Number buttons are found by tag, 100 plus the digit: 7 looks for "107".
    SceneObject* numberButton = GetScene().FindByTag(std::to_string(100 + digit));
    if (!numberButton) return;
    // A hidden number button (its number complete) cannot be typed either.
    const auto* group = numberButton->GetComponent<Fenwold::GroupOpacity>();
    if (group && !group->interactive) return;
    const auto* item = numberButton->GetComponent<Fenwold::ClickableListItem>();
    // A list item keeps its own button, which is preferred; otherwise the Button on the tagged
    // object is used.
    Button* button = item ? item->UIButton() : numberButton->GetComponent<Button>();
    if (button) button->onClick.Invoke();
}

// Mistake limit.

void Lang3SG::SumMis() {
    SumMistake = 1;
    GetScene().Timers().After(this, kSuppressSeconds, [this] { SumMis2(); });
}

void Lang3SG::SumMis2() { SumMistake = 0; }

void Lang3SG::OnRewardedCrazyMistake() {
    SetShown(MistakesAD, false);
    // Released before the advertisement asks for its own pause.
    ReleaseLostGame();
    // Noted before the show, so that a check made as soon as the advertisement ends already finds
    // it.
    ReAD = "mistake";
    ShowInterstitial();
}

void Lang3SG::CloseMistakesAD() {
    SetShown(MistakesAD, false);
    SetShown(Mistake, false);
    SetShown(ContinueButton, false);
    ReleaseLostGame();
}

void Lang3SG::MistakeNull() {
    SetShown(Mistake, true);
    Fenwold::Sudoku::ResetMistakeCount(GetScene());
    SetShown(ContinueButton, true);
}

void Lang3SG::ShowMistakesPanel() {
    SetShown(MistakesAD, true);
    HoldLostGame();
}

// The flag pairs each PauseOn with one PauseOff: showing the panel twice pauses once. It is set
// only after a real pause, so without a GameManager there is nothing to release.
void Lang3SG::HoldLostGame() {
    if (lostGameHeld) return;
    auto* game = Fenwold::Sudoku::InstanceIfAny<Fenwold::Sudoku::GameManager>();
    if (!game) return;
    game->PauseOn();
    lostGameHeld = true;
}

void Lang3SG::ReleaseLostGame() {
    if (!lostGameHeld) return;
    // Cleared first, so a second close, as when ContinueAfterMistakesIfPending follows
    // OnRewardedCrazyMistake, does not lift a pause held by someone else.
    lostGameHeld = false;
    if (auto* game = Fenwold::Sudoku::InstanceIfAny<Fenwold::Sudoku::GameManager>())
        game->PauseOff();
}

bool Lang3SG::ContinueAfterMistakesIfPending() {
    if (ReAD != "mistake") return false;
    // Used up at once, so one advertisement gives one continuation.
    ReAD.clear();
    // Closing hides Mistake and ContinueButton, and MistakeNull shows them again; in the reverse
    // order both would end up hidden.
    CloseMistakesAD();
    MistakeNull();
    return true;
}

// Advertisements.

void Lang3SG::ShowInterstitial() {
    SceneObject* placementObject = GetScene().FindByName("YaADS");
    if (!placementObject) return;
    if (auto* placement = placementObject->GetComponent<Fenwold::Sudoku::InterstitialPlacement>())
        placement->ShowInterstitial();
}

void Lang3SG::ShowInterstitialCrazy() {
    const double now = GetScene().Time().TimeSinceStart();
    // Exactly 60 seconds after the last attempt is still too soon.
    if (now - timeAndroid <= kAdPacingSeconds) return;
    // Taken even when no advertisement is loaded, so a failed show also waits a minute.
    timeAndroid = static_cast<float>(now);
    ShowInterstitial();
}

void Lang3SG::OnRewardedCrazy() {
    // A hint can only go into a blank cell.
    if (PuzzleBoardCell::CeilSelected.empty()) ShowInterstitial();
}

void Lang3SG::AdTimer() {
    adTimers.push_back(GetScene().Timers().Every(this, 0, 1.0, [this] { TimerAD(); }));
}

void Lang3SG::TimerAD() {
    --TimerADS;
    // One digit gets a leading zero: 59 reads "00:59" and 9 reads "00:09".
    SetText(TextHintTimer, (TimerADS > 9 ? "00:" : "00:0") + std::to_string(TimerADS));
    if (TimerADS > 0) return;
    // At zero the ticking stops and the count goes back to 60, ready for the next AdTimer; the
    // hint button can be tapped again and its caption takes the timer's place.
    for (Fenwold::TimerId id : adTimers) GetScene().Timers().Cancel(id);
    adTimers.clear();
    TimerADS = kAdHintCooldown;
    if (HintButtonCrazy)
        if (auto* button = HintButtonCrazy->GetComponent<Button>()) button->interactable = true;
    SetShown(TextHint, true);
    SetShown(TextHintTimer, false);
}

void Lang3SG::YA_Pause_Game_On() {
    Log::Info("PauseOn");
    if (auto* game = Fenwold::Sudoku::InstanceIfAny<Fenwold::Sudoku::GameManager>())
        game->PauseOn();
    SetShown(YAEvent, false);
}

void Lang3SG::YA_Pause_Game_Off() {
    Log::Info("PauseOff");
    if (auto* game = Fenwold::Sudoku::InstanceIfAny<Fenwold::Sudoku::GameManager>())
        game->PauseOff();
    SetShown(YAEvent, true);
}

// Background music.

void Lang3SG::SoundOff() { Fenwold::SetAudioPlayerEnabled(GetScene(), "sound_bkg-music", false); }

void Lang3SG::SoundOn() { Fenwold::SetAudioPlayerEnabled(GetScene(), "sound_bkg-music", true); }
