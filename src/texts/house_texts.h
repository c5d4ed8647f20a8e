#pragma once
// The words of the house advertisements (the banner strip and the interstitial panel's title
// and tips) in each of the game's three text sets.

#include <string>
#include <vector>

#include "engine/key_code.h"
#include "texts/text_set.h"

namespace Fenwold::Sudoku {

struct HouseTexts {
    std::string title;              // the interstitial panel's heading
    std::string banner;             // the banner strip's line
    std::vector<std::string> tips;  // the interstitial's messages, one per showing in turn
    // The device each tip speaks of, by index (a remote's, a keyboard's, a touch screen's);
    // Unknown, or no entry: a tip for every device.
    std::vector<DeviceType> tipDevices;
};

// The tips of `texts` for a player on `device`: the general ones and that device's own.
std::vector<std::string> TipsForDevice(const std::vector<std::string>& tips,
                                       const std::vector<DeviceType>& tipDevices,
                                       DeviceType device);

HouseTexts HouseTextsFor(TextSet set);

}  // namespace Fenwold::Sudoku
