#pragma once
// The few texts the scene supplies itself, beyond the start texts: the exit confirmation,
// the not-enough-hints popup and the large-text setting, in each text set.

#include "texts/text_set.h"

namespace Fenwold::Sudoku {

struct OutOfHintsTexts {
    const char* title;
    const char* message;
};

// The hint button reads "HINTS", "ХОДЫ" or "HAREKET"; the popup uses the same word.
OutOfHintsTexts OutOfHintsTextsFor(TextSet set);

// The question and the two answers.
struct ExitConfirmTexts {
    const char* question;
    const char* yes;
    const char* no;
};
ExitConfirmTexts ExitConfirmTextsFor(TextSet set);

// The large-text row of the game settings: its header, description and switch ends, the
// ends as the start texts give the other rows' (empty in Turkish).
struct LargeTextTexts {
    const char* header;
    const char* description;
    const char* off;
    const char* on;
};
LargeTextTexts LargeTextTextsFor(TextSet set);

}  // namespace Fenwold::Sudoku
