#pragma once
// The text set a language key picks, with the line logged for it at start, which also
// tells a key of the English row ("English") from one that matched no row ("Default").

#include <string_view>

#include "texts/text_set.h"

namespace Fenwold::Sudoku {

struct LanguageChoice {
    TextSet set = TextSet::English;
    std::string_view logLine;  // "English", "Русский", "Türkçe" or "Default"
};

// languageKey: the system language's English name, or its two-letter code; compared
// exactly and case-sensitively.
LanguageChoice ChooseLanguage(std::string_view languageKey);

}  // namespace Fenwold::Sudoku
