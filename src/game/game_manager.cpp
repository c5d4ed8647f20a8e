/*
 * Runs a game from start to finish around one owned puzzle, activePuzzle. Starting and continuing
 * both end in ShowActivePuzzle, which builds the board, shows the game screen and counts towards
 * the next advertisement. A completion updates the group's statistics, gives hints and opens a
 * popup whose closing starts another game or goes back. The board may still show a puzzle that is
 * no longer active, so each replacement or drop passes through Retire, which also carries the old
 * game's revisions into ChangeCount. LoadSaveData notes its progress in loadedParts, from which
 * KeptOfAFailedLoad makes its text.
 */
#include "game/game_manager.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>

#include "engine/audio.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/preference_store.h"
#include "engine/scene.h"
#include "game/currency_manager.h"
#include "game/interstitial_ad_api.h"
#include "game/puzzle_board_api.h"
#include "game/scene_instance.h"
#include "save/save_text_error.h"
#include "texts/difficulty_names.h"
#include "texts/text_set.h"
#include "ui/popup_manager.h"
#include "ui/screen_manager.h"

namespace Fenwold::Sudoku {
namespace {

constexpr const char* kGameScreenId = "game";
constexpr const char* kPuzzleCompletePopupId = "puzzle_complete";
constexpr const char* kHintsCurrencyId = "hints";
constexpr const char* kMusicObjectName = "sound_bkg-music";
constexpr const char* kActiveMistakesKey = "activePuzzleMistakes";

// At least two digits, as the "00" format gives them.
std::string TwoDigits(long long value) {
    // The longest long long takes 20 characters with its sign, so 32 leaves room for the
    // terminator.
    char text[32];
    std::snprintf(text, sizeof text, "%02lld", value);
    return text;
}

}  // namespace

void GameManager::OnCreate() {
    SaveableManager<GameManager>::OnCreate();
    if (puzzleBoard) puzzleBoard->Initialize();
    for (PuzzleGroupData& group : puzzleGroups) group.Load();
    InitSave();
}

void GameManager::OnFrame() {
    if (IsPaused || !activePuzzle) return;
    const ScreenManager* screens = InstanceIfAny<ScreenManager>();
    // Time spent on other screens is not counted. Calling RecordChanged here would ask for a save
    // on every frame of play.
    if (screens && screens->CurrentScreenId() == kGameScreenId)
        activePuzzle->elapsedTime += GetScene().Time().DeltaTime();
}

void GameManager::SetActivePuzzleData(std::optional<PuzzleData> puzzleData) {
    std::unique_ptr<PuzzleData> replaced = std::exchange(
        activePuzzle, puzzleData ? std::make_unique<PuzzleData>(std::move(*puzzleData)) : nullptr);
    // The board is not rebuilt here, so if it was built for the replaced puzzle, Retire has to
    // keep that puzzle alive.
    Retire(std::move(replaced));
}

void GameManager::PlayNewGame(int groupIndex) {
    const int count = static_cast<int>(puzzleGroups.size());
    if (groupIndex < 0 || groupIndex >= count) {
        const std::string index = std::to_string(groupIndex);
        Log::Error("[GameManager] PlayNewGame(int groupIndex) : The given groupIndex (" + index +
                   ") is out of bounds for the puzzleGroups of size " + std::to_string(count) +
                   " \"" + index + "\"");
        return;
    }
    // Cleared only once the index is known to be valid, so a refused call leaves the pause as it
    // was.
    IsPaused = false;
    PlayNewGame(puzzleGroups[static_cast<size_t>(groupIndex)]);
}

void GameManager::PlayNewGame(const std::string& groupId) {
    PuzzleGroupData* group = GetPuzzleGroup(groupId);
    if (!group) {
        Log::Error(
            "[GameManager] PlayNewGame(string groupId) : Could not find a PuzzleGroupData with the "
            "given id \"" +
            groupId + "\"");
        return;
    }
    PlayNewGame(*group);
}

void GameManager::PlayNewGame(PuzzleGroupData& puzzleGroupData) {
    Outcome<PuzzleData> result = puzzleGroupData.GetPuzzle();
    if (!result) {
        Log::Error(
            "[GameManager] PlayNewGame(PuzzleGroupData puzzleGroupData) : Could not load a "
            "puzzle of the group \"" +
            puzzleGroupData.groupId + "\": " + result.Reason());
        return;
    }
    PlayGame(std::move(*result));
}

void GameManager::ContinueActiveGame() {
    if (!activePuzzle) {
        Log::Warning("[GameManager] ContinueActiveGame() : There is no active puzzle to continue");
        return;
    }
    ShowActivePuzzle();
}

void GameManager::PlayGame(PuzzleData puzzleData) {
    // The dropped game goes only once the board shows the new one.
    std::unique_ptr<PuzzleData> replaced =
        std::exchange(activePuzzle, std::make_unique<PuzzleData>(std::move(puzzleData)));
    ShowActivePuzzle();
    // With a board, boardPuzzle names the new game by now, so Retire only adds up the old game's
    // changes and lets it be freed. Called before ShowActivePuzzle, it would keep the old one as
    // retiredPuzzle.
    Retire(std::move(replaced));
}

void GameManager::ShowActivePuzzle() {
    // Callers make sure that activePuzzle is set; there is no test here.
    PuzzleData& puzzle = *activePuzzle;
    if (puzzleBoard) {
        boardPuzzle = &puzzle;
        puzzleBoard->Setup(puzzle);
        // Freed only after Setup, because until then the board may still refer to the finished or
        // dropped puzzle held here.
        if (retiredPuzzle.get() != boardPuzzle) retiredPuzzle.reset();
    }
    if (ScreenManager* screens = InstanceIfAny<ScreenManager>()) screens->Show(kGameScreenId);
    CountStartTowardsAd();
}

void GameManager::CountStartTowardsAd() {
    if (NumLevelsTillAdd < INT_MAX) ++NumLevelsTillAdd;
    RecordChanged();
    // With numLevelsBetweenAds at 3 and the counter at 0, starts one to three return here and the
    // fourth asks for an advertisement. Continuing a game counts as a start too.
    if (NumLevelsTillAdd <= numLevelsBetweenAds) return;
    InterstitialAdApi* ads = GetScene().FindComponent<InterstitialAdApi>();
    // A refused advertisement leaves the counter growing, so the next start asks again.
    if (ads && ads->ShowInterstitialAd()) NumLevelsTillAdd = 0;
}

void GameManager::Retire(std::unique_ptr<PuzzleData> puzzle) {
    // Called whenever the game in progress was replaced or dropped: its moves stay counted,
    // and the replacement itself is one more change.
    changesBefore += (puzzle ? puzzle->Revision() : 0) + 1;
    // Kept only if the board was last built for it; otherwise the parameter frees the puzzle on
    // return. Whatever retiredPuzzle held before is freed by the assignment.
    if (puzzle && puzzle.get() == boardPuzzle) retiredPuzzle = std::move(puzzle);
}

void GameManager::SetGameSetting(const std::string& setting, bool value) {
    if (setting == "mistakes")
        showIncorrectNumbers = value;
    else if (setting == "notes")
        removeNumbersFromNotes = value;
    else if (setting == "numbers")
        hideAllPlacedNumbers = value;
    else if (setting == "text")
        largeText = value;
    else if (setting == "highlight")
        highlightNotes = value;
    RecordChanged();
    // Sent after the field is written, so that a listener asking the getters reads the new value.
    OnGameSettingChanged.Invoke(setting);
}

void GameManager::SetActiveMistakes(int count) {
    // A repeated report of the same count marks nothing as changed and so causes no save.
    if (count == activeMistakes) return;
    activeMistakes = count;
    RecordChanged();
}

void GameManager::ActivePuzzleCompleted() {
    if (!activePuzzle) {
        Log::Warning("[GameManager] ActivePuzzleCompleted() : There is no active puzzle");
        return;
    }
    // Copied out first, as Retire below may free the puzzle they come from.
    const std::string groupId = activePuzzle->groupId;
    const float time = activePuzzle->elapsedTime;
    PuzzleGroupData* group = GetPuzzleGroup(groupId);
    // Clearing activePuzzle before the rewards means that a second report for the same game stops
    // at the test above and counts nothing twice. Retire also raises ChangeCount, which covers the
    // statistics written below without a RecordChanged.
    Retire(std::exchange(activePuzzle, nullptr));

    std::string displayName;
    float bestTime = 0;
    bool isNewBest = false;
    // A restored puzzle whose group is no longer configured counts for no statistics.
    if (group) {
        if (group->PuzzlesCompleted < INT_MAX) ++group->PuzzlesCompleted;
        // Two huge tampered times would add up to infinity, which no save can write.
        group->TotalTime = std::min(group->TotalTime + time, std::numeric_limits<float>::max());
        // A MinTime of 0 stands for no time yet. From 0, a game of 95 seconds becomes the best,
        // 120 then leaves it, 80 replaces it, and another 80 is no new best because the comparison
        // is strict.
        isNewBest = group->MinTime == 0 || time < group->MinTime;
        if (isNewBest) group->MinTime = time;
        displayName = group->displayName;
        bestTime = group->MinTime;
    }

    if (CurrencyManager* currency = InstanceIfAny<CurrencyManager>())
        currency->Give(kHintsCurrencyId, hintsPerCompletedPuzzle);

    if (PopupManager* popups = InstanceIfAny<PopupManager>()) {
        // The callback runs when the popup closes, by which time this manager may be gone, hence
        // the weak reference; groupId is captured by value because the local ends with this call.
        popups->Show(
            kPuzzleCompletePopupId, PopupData{displayName, time, bestTime, isNewBest},
            [self = WeakRef<GameManager>(this), groupId](bool cancelled, const PopupData&) {
                if (GameManager* manager = self.Get())
                    manager->OnPuzzleCompletePopupClosed(groupId, cancelled);
            });
    }
}

void GameManager::OnPuzzleCompletePopupClosed(const std::string& groupId, bool cancelled) {
    if (SceneObject* music = GetScene().FindByName(kMusicObjectName))
        if (AudioPlayer* player = music->GetComponent<AudioPlayer>()) player->SetEnabled(true);
    // A cancelled popup and a group that is no longer configured both give null here, and so both
    // lead back to the previous screen.
    PuzzleGroupData* group = cancelled ? nullptr : GetPuzzleGroup(groupId);
    if (group) {
        PlayNewGame(*group);
    } else if (ScreenManager* screens = InstanceIfAny<ScreenManager>()) {
        screens->Back();
    }
}

// The pointer leads into puzzleGroups and goes stale if that vector is resized. With duplicate ids
// the later groups are never reached.
PuzzleGroupData* GameManager::GetPuzzleGroup(const std::string& id) {
    auto it = std::find_if(puzzleGroups.begin(), puzzleGroups.end(),
                           [&id](const PuzzleGroupData& group) { return group.groupId == id; });
    return it == puzzleGroups.end() ? nullptr : &*it;
}

std::string GameManager::ActivePuzzleDifficultyStr() {
    if (!activePuzzle) return {};
    PuzzleGroupData* group = GetPuzzleGroup(activePuzzle->groupId);
    if (!group) return {};
    const Platform* platform = GetScene().Service<Platform>();
    const std::string language = platform ? platform->SystemLanguage() : std::string();
    // Without a name for this group the displayName it already had stays and is returned. The
    // stored name is also the one ActivePuzzleCompleted hands to its popup.
    if (auto name = DifficultyName(SelectTextSet(language), group->groupId))
        group->displayName = std::string(*name);
    return group->displayName;
}

std::string GameManager::ActivePuzzleTimeStr() const {
    return FormatTimer(activePuzzle ? activePuzzle->elapsedTime : 0);
}

std::string GameManager::FormatTimer(float seconds) {
    // A tampered record can hold any float; keep the arithmetic defined.
    constexpr double kLimit = 1e15;
    const double s = std::isfinite(seconds) ? std::clamp<double>(seconds, -kLimit, kLimit) : 0;
    const auto minutes = static_cast<long long>(std::floor(s / 60));
    // The fraction is cut, not rounded: 125.9 gives 2 minutes by floor and 125 - 120 = 5 seconds,
    // so "02:05". Infinite and NaN times have become 0 above, as converting them to an integer
    // would be undefined.
    const auto secs = static_cast<long long>(std::trunc(s)) - minutes * 60;
    return TwoDigits(minutes) + ":" + TwoDigits(secs);
}

// The sum must not fall back when the game changes, or a change could go unnoticed. If a game at
// revision 12 is replaced by one at 0, Retire adds 13 to changesBefore, so the total rises by one
// instead of dropping by 12.
std::uint64_t GameManager::ChangeCount() const {
    return SaveableManager::ChangeCount() + changesBefore +
           (activePuzzle ? activePuzzle->Revision() : 0);
}

SaveRecord GameManager::Save() {
    SaveRecord record;
    // The key is left out when there is no game, and LoadSaveData tests for it with Has.
    if (activePuzzle) record.Set("activePuzzle", activePuzzle->Save());
    SaveList groups;
    groups.reserve(puzzleGroups.size());
    for (const PuzzleGroupData& group : puzzleGroups) {
        SaveRecord entry;
        // Each group is stored with its id, so loading finds it by name and the configured order
        // may change between runs.
        entry.Set("id", group.groupId).Set("data", group.Save());
        groups.emplace_back(std::move(entry));
    }
    record.Set("savedPuzzleGroups", std::move(groups))
        .Set("showIncorrectNumbers", showIncorrectNumbers)
        .Set("removeNumbersFromNotes", removeNumbersFromNotes)
        .Set("hideAllPlacedNumbers", hideAllPlacedNumbers)
        .Set("largeText", largeText)
        .Set("highlightNotes", highlightNotes)
        .Set("NumLevelsTillAdd", NumLevelsTillAdd);
    // The game's mistakes go last and beside it, not into its puzzle record: a reader that
    // does not know the key passes over it, and the puzzle's own record stays as it was.
    if (activePuzzle) record.Set(kActiveMistakesKey, static_cast<std::int32_t>(activeMistakes));
    return record;
}

void GameManager::LoadSaveData(bool exists, const SaveNode& record) {
    if (!exists) return;
    loadedParts.clear();
    if (!record.IsMap()) throw SaveTextError("the game manager's record is not a map");

    // Read in the record's order. A fault stops here by throwing, and what was read before
    // stays: the game in progress first, then every group read before the faulty one (each
    // group reads whole or not at all). The save manager keeps the text aside.
    if (record.Has("activePuzzle")) {
        // Two kinds of fault differ here: a failed result is handled below and the load goes on,
        // while an exception ends the whole load.
        Outcome<PuzzleData> result = PuzzleData::FromSave(record["activePuzzle"]);
        if (result) {
            SetActivePuzzleData(std::move(*result));
            loadedParts.emplace_back("the game in progress");
        } else {
            // Statistics and settings matter more than a game that cannot be rebuilt.
            Log::Error(
                "[GameManager] The saved game in progress could not be restored and is "
                "dropped: " +
                result.Reason());
            KeepStoredTextAside("the game in progress could not be restored: " + result.Reason());
        }
    }

    const SaveNode savedGroups = record["savedPuzzleGroups"].AsList();
    for (size_t i = 0; i < savedGroups.Count(); ++i) {
        const SaveNode element = savedGroups[i];
        // Statistics of a group no longer configured are skipped, and the next Save, which walks
        // puzzleGroups, does not write them again.
        if (PuzzleGroupData* group = GetPuzzleGroup(element["id"].AsString())) {
            group->Load(element["data"]);
            // Added only after Load has returned, so a group whose Load throws is not named among
            // the parts kept.
            loadedParts.push_back("the statistics of " + group->groupId);
        }
    }

    // All three or none, so what is kept can be told.
    const bool mistakes = record["showIncorrectNumbers"].AsBool();
    const bool notes = record["removeNumbersFromNotes"].AsBool();
    const bool numbers = record["hideAllPlacedNumbers"].AsBool();
    showIncorrectNumbers = mistakes;
    removeNumbersFromNotes = notes;
    hideAllPlacedNumbers = numbers;
    // Records written before our own settings existed keep their defaults.
    if (record.Has("largeText")) largeText = record["largeText"].AsBool();
    if (record.Has("highlightNotes")) highlightNotes = record["highlightNotes"].AsBool();
    loadedParts.emplace_back("the settings");
    NumLevelsTillAdd = record["NumLevelsTillAdd"].AsInt();
    loadedParts.emplace_back("the count of games towards the next advertisement");

    // Last, so a faulty count costs nothing read before it.
    activeMistakes = 0;
    // The count belongs to a game, so when the saved one could not be rebuilt and none is active,
    // it stays 0 whatever the record says.
    if (activePuzzle && record.Has(kActiveMistakesKey)) {
        const int counted = record[kActiveMistakesKey].AsInt();
        if (counted < 0)
            throw SaveTextError(std::string(kActiveMistakesKey) + " " + std::to_string(counted) +
                                " is negative");
        activeMistakes = counted;
    }
}

std::string GameManager::KeptOfAFailedLoad() const {
    std::string kept;
    for (size_t i = 0; i < loadedParts.size(); ++i) {
        // The last part is joined with " and ", the earlier ones with commas: three parts read "a,
        // b and c", two read "a and b", and none gives an empty text.
        if (i > 0) kept += i + 1 == loadedParts.size() ? " and " : ", ";
        kept += loadedParts[i];
    }
    return kept;
}

void GameManager::KeepStoredTextAside(const std::string& reason) const {
    PreferenceStore* store = GetScene().Service<PreferenceStore>();
    if (!store) return;
    // Three outcomes follow: a failed read passes its reason on to the log line below, an absent
    // text leaves kept as a success, and a present one is handed to KeepDamaged. A failure
    // returned by either call is only logged, so the load that called this can go on.
    const Outcome<std::optional<std::string>> text = store->Get(SaveId());
    Outcome<void> kept = Done();
    if (!text)
        kept = Failure{text.Reason()};
    else if (*text)
        kept = store->KeepDamaged(SaveId(), **text, GetScene().Clock().NowUtc(), reason);
    if (!kept)
        Log::Error("[GameManager] The stored text could not be kept aside: " + kept.Reason());
}

}  // namespace Fenwold::Sudoku
