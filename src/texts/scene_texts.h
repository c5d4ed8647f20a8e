#pragma once
// The few texts the scene supplies itself, beyond the start texts: the exit confirmation,
// the not-enough-hints popup and our own two game settings, in each text set.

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

// A row of the game settings of our own: its header, description and switch ends, the
// ends as the start texts give the other rows' (empty in Turkish).
struct SettingRowTexts {
    const char* header;
    const char* description;
    const char* off;
    const char* on;
};
// Large text.
SettingRowTexts LargeTextTextsFor(TextSet set);
// The notes' highlight: the selected number marked in every cell's notes ("метки" and
// "etiketler", as the notes are called in the other rows).
SettingRowTexts HighlightNotesTextsFor(TextSet set);

}  // namespace Fenwold::Sudoku
