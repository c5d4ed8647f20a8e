#pragma once
// The store notice's messages in each text set: a run that does not save, a store that
// stops saving during play, a damaged record set aside.

#include <string_view>

#include "engine/preference_store.h"
#include "texts/text_set.h"

namespace Fenwold::Sudoku {

// The message for a store held by another copy of the game, or one that cannot be opened.
std::string_view StoreUnavailableText(TextSet set, bool inUseByAnotherCopy);
// The message for a store that stops saving during play (trouble is not None).
std::string_view StoreTroubleText(TextSet set, StoreTrouble trouble);
// The message for a damaged record set aside.
std::string_view StoreDamagedText(TextSet set);

}  // namespace Fenwold::Sudoku
