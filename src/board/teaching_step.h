#pragma once
// What the teaching hint shows next: the rater's next step from the board as it stands, or
// the wrong numbers that keep any step from being reasoned. Candidates start from the
// placed numbers; the player's notes narrow them only where they still hold the cell's
// answer (so incomplete or mistaken notes never mislead the step), and so do the
// eliminations the teaching hint already carried out in this game.

#include <optional>
#include <vector>

#include "creator/rater.h"

namespace Fenwold::Sudoku {

class PuzzleData;

struct TeachingStep {
    enum class Kind { None, WrongNumbers, Step };
    Kind kind = Kind::None;
    std::vector<int> wrongCells;  // WrongNumbers: row * size + col
    RaterStep step;               // Step: digits are board numbers
};

// Eliminations carried out by earlier teaching hints: [cell] bit d − 1 for digit d.
using ProvenOut = std::vector<NumberMask>;

TeachingStep NextTeachingStep(const PuzzleData& model, const ProvenOut& provenOut);

}  // namespace Fenwold::Sudoku
