#pragma once
// One interface text in each of the game's three text sets.

#include <string_view>

#include "texts/text_set.h"

namespace Fenwold::Sudoku {

struct LocalText {
    std::string_view english;
    std::string_view russian;
    std::string_view turkish;

    constexpr std::string_view In(TextSet set) const {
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
};

}  // namespace Fenwold::Sudoku
