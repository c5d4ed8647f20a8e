#pragma once
// Which search proves uniqueness and fills the grids. Literal: the backtracking search
// with naked singles and one random draw per branch, which fixes the puzzle of every seed
// made so far. Fast: naked and hidden singles on candidate masks, drawing nothing for its
// proofs; the same seed still gives the same puzzle, only another one than literally.

#include <optional>
#include <string_view>

namespace Fenwold::Sudoku {

enum class SearchMode : int { Literal = 0, Fast = 1 };

const char* SearchModeName(SearchMode mode);  // "literal", "fast"
std::optional<SearchMode> ParseSearchMode(std::string_view name);

// The tools' default. Up to 9 × 9 literal: it is fast enough there, and a seed keeps the
// puzzle it always made (the shipped library among them). Above, fast: the literal search
// takes seconds to hours per puzzle, so there is nothing worth keeping.
SearchMode DefaultSearchMode(int boardSize);

// The tools' default bound on one uniqueness proof of the fast search, in search nodes
// (0: none). Up to 9 × 9 none: every proof is short there. Above, a few proofs take
// thousands of times the rest (on 25 × 25, minutes); keeping those few clues costs about a
// clue a puzzle on 16 × 16 and makes the time per puzzle predictable.
long long DefaultProofNodeLimit(int boardSize);

}  // namespace Fenwold::Sudoku
