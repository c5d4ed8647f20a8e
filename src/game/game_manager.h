#pragma once
// The game flow: the difficulty groups and the game in progress, new games and the continued
// one, the play timer, the three game settings, the count of game starts towards the next
// interstitial advertisement, and a completed puzzle's statistics, hints and popup. Its
// record ("game_manager") carries the active puzzle and every group's record.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/event.h"
#include "engine/ui/weak_ref.h"
#include "game/puzzle_data.h"
#include "game/puzzle_group_data.h"
#include "save/saveable_manager.h"

namespace Fenwold::Sudoku {

class PuzzleBoardApi;

class GameManager final : public SaveableManager<GameManager>, public Trackable {
public:
    // Configured with the scene.
    std::vector<PuzzleGroupData> puzzleGroups;
    int hintsPerCompletedPuzzle = 1;
    int numLevelsBetweenAds = 3;         // game starts allowed before an interstitial is attempted
    bool showIncorrectNumbers = true;    // setting "mistakes"
    bool removeNumbersFromNotes = true;  // setting "notes"
    bool hideAllPlacedNumbers = true;    // setting "numbers"
    bool largeText = false;              // setting "text": every text drawn larger
    bool highlightNotes = false;  // setting "highlight": a selected number marked in the notes
    PuzzleBoardApi* puzzleBoard = nullptr;  // the board on the game screen; lives with the scene

    // Run-time state.
    bool IsPaused = false;     // stops the timer while true
    int NumLevelsTillAdd = 0;  // game starts since the last interstitial was shown
    Event<const std::string& /*setting*/> OnGameSettingChanged;  // after every SetGameSetting

    // The game in progress, or nullptr.
    PuzzleData* ActivePuzzleData() const { return activePuzzle.get(); }
    // Replaces (none: drops) the game in progress without showing anything.
    void SetActivePuzzleData(std::optional<PuzzleData> puzzleData);

    const std::vector<PuzzleGroupData>& PuzzleGroupDatas() const { return puzzleGroups; }
    bool ShowIncorrectNumbers() const { return showIncorrectNumbers; }
    bool RemoveNumbersFromNotes() const { return removeNumbersFromNotes; }
    bool HideAllPlacedNumbers() const { return hideAllPlacedNumbers; }
    bool LargeText() const { return largeText; }
    bool HighlightNotes() const { return highlightNotes; }
    int HintsPerCompletedPuzzle() const { return hintsPerCompletedPuzzle; }

    // Starting games. A group index also clears IsPaused. A puzzle that fails to load is
    // logged and leaves the game in progress, the screen and the counter as they were.
    void PlayNewGame(int groupIndex);
    void PlayNewGame(const std::string& groupId);
    void PlayNewGame(PuzzleGroupData& puzzleGroupData);
    void ContinueActiveGame();
    // Makes the puzzle active, builds the board, shows the screen "game" and counts the
    // start towards the next interstitial.
    void PlayGame(PuzzleData puzzleData);

    // The mistakes counted in the game in progress, as the board last reported them (the
    // limit's count once it was reached), kept beside the game in its record so that a
    // restart neither forgives them nor takes a lost game's panel away.
    int ActiveMistakes() const { return activeMistakes; }
    void SetActiveMistakes(int count);

    void PauseOn() { IsPaused = true; }
    void PauseOff() { IsPaused = false; }

    // "mistakes", "notes", "numbers", "text" or "highlight"; any other id changes nothing. The
    // listeners are told either way.
    void SetGameSetting(const std::string& setting, bool value);

    // The board reports the active puzzle solved, at the end of the frame of the move that
    // solved it: statistics, hints, the completion popup.
    void ActivePuzzleCompleted();

    // The first group with exactly this id, or nullptr.
    PuzzleGroupData* GetPuzzleGroup(const std::string& id);

    // The active puzzle's difficulty in the device's language, stored into its group's
    // displayName on the way; "" when no puzzle is active or its group is unknown.
    std::string ActivePuzzleDifficultyStr();
    // The active puzzle's play time; "00:00" when none is active.
    std::string ActivePuzzleTimeStr() const;
    // Minutes and seconds, two digits at least each, no hours: 3725 gives "62:05".
    static std::string FormatTimer(float seconds);

    std::string SaveId() const override { return "game_manager"; }
    // Moves in the game in progress, every change of which game that is (a new game, a
    // completion, a restored one), the settings and the start counter: each is saved at the
    // end of its frame.
    std::uint64_t ChangeCount() const override;
    SaveRecord Save() override;
    // Reads the game in progress, the groups, then the settings, the counter and the game's
    // mistakes (none stored: 0, as records written before they were kept). A record of the
    // wrong shape throws where the fault is, and what was read before it stays. An
    // "activePuzzle" that cannot be rebuilt is logged and dropped (its stored text kept
    // aside), and the rest is still restored.
    void LoadSaveData(bool exists, const SaveNode& record) override;
    // What the last LoadSaveData had read before its fault: the game in progress, the groups
    // read whole, the settings, the counter.
    std::string KeptOfAFailedLoad() const override;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void ShowActivePuzzle();
    void CountStartTowardsAd();
    void OnPuzzleCompletePopupClosed(const std::string& groupId, bool cancelled);
    // The puzzle the board was last built for stays alive while it still shows it: a
    // finished game behind its popup, a dropped one until the next game is built.
    void Retire(std::unique_ptr<PuzzleData> puzzle);
    void KeepStoredTextAside(const std::string& reason) const;

    std::unique_ptr<PuzzleData> activePuzzle;
    std::unique_ptr<PuzzleData> retiredPuzzle;  // no longer active, still on the board
    const PuzzleData* boardPuzzle = nullptr;    // what the board was last built for
    std::uint64_t changesBefore = 0;            // ChangeCount of the games no longer in progress
    int activeMistakes = 0;
    std::vector<std::string> loadedParts;  // of the last LoadSaveData, in reading order
};

}  // namespace Fenwold::Sudoku
