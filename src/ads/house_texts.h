#pragma once
// The words of the house advertisements (the banner strip and the interstitial panel's title
// and tips) in each of the game's three text sets.

#include <string>
#include <vector>

#include "game/text_set.h"

namespace Fenwold::Sudoku {

struct HouseTexts {
    std::string title;              // the interstitial panel's heading
    std::string banner;             // the banner strip's line
    std::vector<std::string> tips;  // the interstitial's messages, one per showing in turn
};

HouseTexts HouseTextsFor(TextSet set);

}  // namespace Fenwold::Sudoku
