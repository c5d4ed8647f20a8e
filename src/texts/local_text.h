#pragma once
// One interface text in each of the game's three text sets, and the pick of a set's own
// value that every table makes.

#include <string_view>

#include "texts/text_set.h"

namespace Fenwold::Sudoku {

// The value of `set` among one value for each set.
template <class T>
constexpr T InSet(TextSet set, T english, T russian, T turkish) {
    switch (set) {
        case TextSet::Russian:
            return russian;
        case TextSet::Turkish:
            return turkish;
        case TextSet::English:
            break;
    }
    return english;
}

struct LocalText {
    std::string_view english;
    std::string_view russian;
    std::string_view turkish;

    constexpr std::string_view In(TextSet set) const {
        return InSet(set, english, russian, turkish);
    }
};

}  // namespace Fenwold::Sudoku
