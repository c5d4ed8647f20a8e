#pragma once
// Whether the game would load a set of stored texts: the real scene is built over a store
// in memory holding them, so every manager reads its record exactly as at a start.

#include <string>
#include <vector>

#include "engine/outcome.h"
#include "engine/preference_store.h"

namespace Fenwold::Sudoku {

// Done when no record would be set aside as damaged; otherwise "the save text of ID would
// not load: REASON" for the first one. Logs nothing of its own run.
Outcome<void> CheckSavesLoad(const std::vector<StoredEntry>& entries);

}  // namespace Fenwold::Sudoku
