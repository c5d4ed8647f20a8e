/*
 * Formats a clock time as UTC text through the C time functions, using a local buffer and a
 * caller-owned tm.
 */
#include "engine/utc_text.h"

#include <ctime>

namespace Fenwold {

std::string FormatUtc(UtcTime time) {
    const std::time_t t = std::chrono::system_clock::to_time_t(time);
    std::tm parts{};
    gmtime_r(&t, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

}  // namespace Fenwold
