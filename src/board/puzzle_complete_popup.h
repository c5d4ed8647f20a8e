#pragma once
// The popup "puzzle_complete", opened by the game manager when a puzzle is solved: the
// difficulty, the time, the group's best time, a mark for a new best and the hints awarded.
// Its buttons close it with Hide(true) (back) or HideWithAction (the next game).

#include <functional>
#include <string>

#include "ui/popup.h"

namespace Fenwold {
class Label;
class SceneObject;
}  // namespace Fenwold

namespace Fenwold::Sudoku {

class PuzzleCompletePopup final : public Popup {
public:
    Label* difficultyNameText = nullptr;
    Label* puzzleTimeText = nullptr;
    Label* bestTimeText = nullptr;
    Label* awardedHintsText = nullptr;
    SceneObject* newBestIndicator = nullptr;  // shown only for a new best time
    Label* techniquesText = nullptr;          // the techniques the puzzle needed
    // The words for techniquesText when the popup opens (the scene rates the solved puzzle).
    std::function<std::string()> neededTechniques;

protected:
    // inData: the group's display name (string), the time and the best time (float
    // seconds), whether it is a new best (bool). An entry of another type leaves its label.
    void OnShowing(const PopupData& inData) override;
};

}  // namespace Fenwold::Sudoku
