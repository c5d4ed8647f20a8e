#pragma once
// The home screen ("main"): offers the continue button only while a game is in progress,
// with the game's difficulty and play time on its two lines.

#include "ui/screen.h"

namespace Fenwold {
class Label;
class SceneObject;
}  // namespace Fenwold

namespace Fenwold::Sudoku {

class MainScreen final : public Screen {
public:
    SceneObject* continueButton = nullptr;
    Label* continueDifficultyText = nullptr;  // "Level: " and the difficulty name
    Label* continueTimeText = nullptr;        // "Time: " and the play time

    // The base transition, then the continue button, its captions in the device's language.
    void Show(bool back, bool immediate) override;
};

}  // namespace Fenwold::Sudoku
