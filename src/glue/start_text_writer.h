#pragma once
// Writes the start texts (texts/start_texts.h) into the labels the glue holds: each id
// names the field of Lang3SG whose object shows it.

#include "glue/lang3sg.h"
#include "texts/start_texts.h"
#include "texts/text_set.h"

namespace Fenwold::Sudoku {

// The field whose label shows the text of `id`.
Lang3SG::Object Lang3SG::*StartTextField(StartTextId id);

// Every start text in `set`; an object left unset, or one without a label, is passed over.
void WriteStartTexts(Lang3SG& glue, TextSet set);

}  // namespace Fenwold::Sudoku
