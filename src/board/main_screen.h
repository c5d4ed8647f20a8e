#pragma once
// The home screen ("main"): offers the continue button only while a game is in progress,
// with the game's difficulty and play time on its two lines.

#include <vector>

#include "ui/screen.h"

namespace Fenwold {
class Label;
class SceneObject;
}  // namespace Fenwold

namespace Fenwold::Sudoku {

class OrientedPlace;

class MainScreen final : public Screen {
public:
    // An element of the landscape column and its height with continue shown and without.
    struct LandscapeStop {
        OrientedPlace* place = nullptr;
        float withContinue = 0;
        float withoutContinue = 0;
    };

    SceneObject* continueButton = nullptr;
    // Landscape has no room to spare: without continue, the column closes up round its gap.
    std::vector<LandscapeStop> landscapeColumn;
    Label* continueDifficultyText = nullptr;  // "Level: " and the difficulty name
    Label* continueTimeText = nullptr;        // "Time: " and the play time

    // The base transition, then the continue button, its captions in the device's language.
    void Show(bool back, bool immediate) override;

private:
    void PlaceLandscapeColumn(bool withContinue);
};

}  // namespace Fenwold::Sudoku
