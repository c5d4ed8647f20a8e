#pragma once
// Writes the scene's own texts (texts/scene_texts.h) into the labels of the popups that
// show them.

#include "texts/text_set.h"

namespace Fenwold::Sudoku {

struct ExitConfirmLayout;
struct GameSettingsLayout;

// The question and the two answers.
void WriteExitConfirmTexts(const ExitConfirmLayout& layout, TextSet set);

// The rows of large text and of the notes' highlight in the game settings: each one's
// header, description and switch ends.
void WriteOwnSettingTexts(const GameSettingsLayout& layout, TextSet set);

}  // namespace Fenwold::Sudoku
