#pragma once
// The few texts the scene supplies itself, beyond the glue's tables: the exit confirmation
// and the not-enough-hints popup, in the set of the device's language when the scene is built.

#include "game/text_set.h"

namespace Fenwold::Sudoku {

struct ExitConfirmLayout;

struct OutOfHintsTexts {
    const char* title;
    const char* message;
};

// The hint button reads "HINTS", "ХОДЫ" or "HAREKET"; the popup uses the same word.
OutOfHintsTexts OutOfHintsTextsFor(TextSet set);

// The question and the two answers.
void WriteExitConfirmTexts(const ExitConfirmLayout& layout, TextSet set);

}  // namespace Fenwold::Sudoku
