#pragma once
// Every message of the advertisement manager and its handlers carries its tag: "[tag] text".

#include <string_view>

#include "engine/log.h"

namespace Fenwold {

void AdsLog(LogLevel level, std::string_view tag, std::string_view text);

}  // namespace Fenwold
