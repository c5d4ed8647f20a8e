#pragma once
// The game screen ("game"): keeps the difficulty name and the running time of the game in
// progress on show. The board, number buttons and action row are views of their own.

#include "ui/screen.h"

namespace Fenwold {
class Label;
}

namespace Fenwold::Sudoku {

class GameScreen final : public Screen {
public:
    Label* difficultyText = nullptr;
    Label* timeText = nullptr;

    // The base transition, then the difficulty of the game in progress; with none the
    // label keeps its text.
    void Show(bool back, bool immediate) override;

protected:
    // Every frame, current or not: the time of the game in progress ("00:00" with none).
    void OnFrame() override;
};

}  // namespace Fenwold::Sudoku
