#pragma once
// The system language as the English name the game's texts are chosen by ("English",
// "Russian", "Turkish", "Ukrainian", ...).

#include <string>

#include "engine/language_names.h"

namespace Fenwold {

// The first of the user's preferred locales (SDL reads them from the desktop), named.
std::string SystemLanguageFromSdl();

}  // namespace Fenwold
