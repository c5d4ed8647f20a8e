#pragma once
// Why a puzzle was its level: the techniques the rater needed to solve it from its clues,
// hardest first, and the completion popup's line naming them.

#include <string>
#include <vector>

#include "creator/rater.h"
#include "texts/text_set.h"

namespace Fenwold::Sudoku {

class PuzzleData;

// Each technique the solving path used, once, by its hardest step's weight, heaviest first;
// the singles only when nothing else was needed.
std::vector<Technique> NeededTechniques(const PuzzleData& model);

// "Needed: X-wing, pointing, hidden single." with at most `most` names, and fewer when
// more would not fit the popup's two rows.
std::string NeededTechniquesLine(const std::vector<Technique>& techniques, TextSet set,
                                 std::size_t most = 4);

}  // namespace Fenwold::Sudoku
