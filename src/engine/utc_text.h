#pragma once
// A UTC time as the stored texts and the tools write it: ISO 8601 to the second,
// "2024-05-01T12:00:00Z".

#include <string>

#include "engine/clock.h"

namespace Fenwold {

std::string FormatUtc(UtcTime time);

}  // namespace Fenwold
