/*
 * Fills the popup's labels at each showing from the positional entries of its data, the game
 * manager and the neededTechniques callback, skipping absent labels.
 */
#include "board/puzzle_complete_popup.h"

#include <string>

#include "engine/log.h"
#include "engine/scene_object.h"
#include "engine/ui/drawable.h"
#include "game/game_manager.h"
#include "game/scene_instance.h"

namespace Fenwold::Sudoku {

namespace {
template <class T>
const T* Entry(const PopupData& data, size_t index) {
    if (index >= data.size()) return nullptr;
    // The pointer form of any_cast gives null instead of throwing and wants the exact type: a
    // double in a float's place is logged and treated as missing, while an index past the end is
    // silent.
    const T* value = std::any_cast<T>(&data[index]);
    if (!value)
        Log::Error("[PuzzleCompletePopup] Input " + std::to_string(index) + " has the wrong type");
    return value;
}

void SetTime(Label* label, const float* seconds) {
    if (label && seconds) label->text = GameManager::FormatTimer(*seconds);
}
}  // namespace

void PuzzleCompletePopup::OnShowing(const PopupData& inData) {
    Popup::OnShowing(inData);
    if (const std::string* name = Entry<std::string>(inData, 0); name && difficultyNameText)
        difficultyNameText->text = *name;
    SetTime(puzzleTimeText, Entry<float>(inData, 1));
    SetTime(bestTimeText, Entry<float>(inData, 2));
    const bool* isNewBest = Entry<bool>(inData, 3);
    // Set at each showing, so a mark left from an earlier best is hidden again.
    if (newBestIndicator) newBestIndicator->SetActive(isNewBest && *isNewBest);
    const GameManager* game = InstanceIfAny<GameManager>();
    if (game && awardedHintsText)
        awardedHintsText->text = "+" + std::to_string(game->HintsPerCompletedPuzzle());
    if (techniquesText) techniquesText->text = neededTechniques ? neededTechniques() : "";
}

}  // namespace Fenwold::Sudoku
