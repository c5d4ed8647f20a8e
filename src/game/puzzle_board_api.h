#pragma once
// What the game manager needs of the board on the game screen. The board controller
// implements it; the scene hands it to the game manager (GameManager::puzzleBoard), so this
// layer never depends on the board's.

namespace Fenwold::Sudoku {

class PuzzleData;

class PuzzleBoardApi {
public:
    virtual ~PuzzleBoardApi() = default;

    // Once, when the game manager is created: build the pools, subscribe to changes.
    virtual void Initialize() = 0;
    // Builds the whole board for the puzzle and checks it at once. The game manager keeps
    // the puzzle alive at least until the next Setup, also after it stops being the active
    // one (a completed puzzle stays on the board behind the completion popup).
    virtual void Setup(PuzzleData& puzzleData) = 0;
};

}  // namespace Fenwold::Sudoku
