#pragma once
// The fixed interface texts Lang3SG writes once at start, each with the field of the
// object whose label shows it.

#include <span>

#include "i18n/lang3sg.h"
#include "texts/local_text.h"

namespace Fenwold::Sudoku {

struct StartText {
    Lang3SG::Object Lang3SG::*field = nullptr;
    LocalText text;
};

// In the order they are written.
std::span<const StartText> StartTexts();

}  // namespace Fenwold::Sudoku
