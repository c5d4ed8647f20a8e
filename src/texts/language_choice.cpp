#include "texts/language_choice.h"

namespace Fenwold::Sudoku {

LanguageChoice ChooseLanguage(std::string_view languageKey) {
    switch (SelectTextSet(languageKey)) {
        case TextSet::Russian:
            return {TextSet::Russian, "Русский"};
        case TextSet::Turkish:
            return {TextSet::Turkish, "Türkçe"};
        case TextSet::English:
            break;
    }
    // The rule gives English for unknown keys too; only the logged line tells them apart.
    const bool englishRow = languageKey == "English" || languageKey == "en";
    return {TextSet::English, englishRow ? "English" : "Default"};
}

}  // namespace Fenwold::Sudoku
