#pragma once
// The few texts the scene supplies itself, beyond the glue's tables: the exit confirmation,
// the not-enough-hints popup and our own two game settings, in the set of the device's
// language when the scene is built.

#include "game/text_set.h"

namespace Fenwold::Sudoku {

struct ExitConfirmLayout;
struct GameSettingsLayout;

struct OutOfHintsTexts {
    const char* title;
    const char* message;
};

// The hint button reads "HINTS", "ХОДЫ" or "HAREKET"; the popup uses the same word.
OutOfHintsTexts OutOfHintsTextsFor(TextSet set);

// The question and the two answers.
void WriteExitConfirmTexts(const ExitConfirmLayout& layout, TextSet set);

// The large-text row of the game settings: its header, description and switch ends, the
// ends as the glue writes the other rows'.
void WriteLargeTextTexts(const GameSettingsLayout& layout, TextSet set);
// The row of the notes' highlight, the same way.
void WriteHighlightNotesTexts(const GameSettingsLayout& layout, TextSet set);

}  // namespace Fenwold::Sudoku
