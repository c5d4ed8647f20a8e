/*
 * Joins tag and text into one line and passes it to the engine log.
 */
#include "ads/ads_log.h"

#include <string>

namespace Fenwold {

void AdsLog(LogLevel level, std::string_view tag, std::string_view text) {
    std::string line;
    // The 3 covers both brackets and the space.
    line.reserve(tag.size() + text.size() + 3);
    line.append("[").append(tag).append("] ").append(text);
    Log::Write(level, line);
}

}  // namespace Fenwold
