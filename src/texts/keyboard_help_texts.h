#pragma once
// The texts of the keyboard help: the keys a desktop player has and what each does, in the
// three text sets. Key names stay as printed on keyboards.

#include <array>
#include <string_view>

#include "texts/text_set.h"

namespace Fenwold::Sudoku {

struct KeyboardHelpRow {
    std::string_view keys;
    std::string_view action;
};

inline constexpr size_t KeyboardHelpRowCount = 11;
// Rows a browser page lists otherwise: full screen has only F11 there (Alt+Enter is the
// browser's), and a page has no quit key.
inline constexpr size_t KeyboardHelpFullScreenRow = 7;
inline constexpr size_t KeyboardHelpQuitRow = 9;
inline constexpr std::string_view BrowserFullScreenKeys = "F11";

struct KeyboardHelpTexts {
    std::string_view title;
    std::array<KeyboardHelpRow, KeyboardHelpRowCount> rows;
};

const KeyboardHelpTexts& KeyboardHelpTextsFor(TextSet set);

}  // namespace Fenwold::Sudoku
