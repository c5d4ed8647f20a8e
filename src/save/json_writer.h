#pragma once
// The game's own JSON writer for save records: compact text, keys in insertion order,
// floats with at most 7 significant digits and a point whatever the locale.

#include <string>

#include "save/save_record.h"

namespace Fenwold {

// Throws SaveTextError when the value holds a missing or non-finite value anywhere; then
// nothing of it should be stored.
std::string ConvertToJsonString(const SaveValue& value);
std::string ConvertToJsonString(const SaveRecord& record);

// The float text of the writer: 0, 120, 201.5, 1234.568, 1.234568E+07, 1E-05.
std::string FormatSaveFloat(float value);

}  // namespace Fenwold
