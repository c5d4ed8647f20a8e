#pragma once
// The texts of the keyboard help: the keys a desktop player has and what each does, in the
// three text sets. Key names stay as printed on keyboards.

#include <array>
#include <string_view>

#include "game/text_set.h"

namespace Fenwold::Sudoku {

struct KeyboardHelpRow {
    std::string_view keys;
    std::string_view action;
};

inline constexpr size_t KeyboardHelpRowCount = 11;

struct KeyboardHelpTexts {
    std::string_view title;
    std::array<KeyboardHelpRow, KeyboardHelpRowCount> rows;
};

const KeyboardHelpTexts& KeyboardHelpTextsFor(TextSet set);

}  // namespace Fenwold::Sudoku
