#pragma once
// Which of the game's three text sets the device's language picks: the one rule every text
// table follows. Constexpr, so a table can be picked from at compile time.

#include <array>
#include <string_view>

namespace Fenwold::Sudoku {

enum class TextSet { English = 0, Russian = 1, Turkish = 2 };

// languageKey is the system language's English name ("English", "Ukrainian", ...); the
// two-letter codes are accepted too. Compared exactly; any other key gives English.
constexpr TextSet SelectTextSet(std::string_view languageKey) {
    constexpr std::array<std::string_view, 2> english = {"English", "en"};
    constexpr std::array<std::string_view, 2> turkish = {"Turkish", "tr"};
    constexpr std::array<std::string_view, 8> russian = {"Russian",   "ru", "Belarusian", "be",
                                                         "Ukrainian", "uk", "kk",         "uz"};
    for (std::string_view key : english)
        if (key == languageKey) return TextSet::English;
    for (std::string_view key : turkish)
        if (key == languageKey) return TextSet::Turkish;
    for (std::string_view key : russian)
        if (key == languageKey) return TextSet::Russian;
    return TextSet::English;
}

}  // namespace Fenwold::Sudoku
