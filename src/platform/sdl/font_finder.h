#pragma once
// Finds, through fontconfig, a sans-serif font that carries every letter the game writes:
// Latin, Cyrillic and Turkish (İ ı Ş ş Ğ ğ Ü ü Ö ö Ç ç, Ё ё).

#include <string>

#include "engine/outcome.h"

namespace Fenwold {

struct InterfaceFonts {
    std::string regular;  // file paths
    std::string bold;     // the regular one again when the family has no bold face
};

// The reason names the package to install when no such font exists.
Outcome<InterfaceFonts> FindInterfaceFonts();

// The letters a font must carry, as UTF-32.
const std::u32string& RequiredLetters();

}  // namespace Fenwold
