#pragma once
// Finds, through fontconfig, a sans-serif font that carries every letter the game writes:
// Latin, Cyrillic and Turkish (İ ı Ş ş Ğ ğ Ü ü Ö ö Ç ç, Ё ё).

#include <optional>
#include <string>

namespace Fenwold {

struct InterfaceFonts {
    std::string regular;  // file paths
    std::string bold;     // the regular one again when the family has no bold face
};

// The message names the package to install when no such font exists.
std::optional<InterfaceFonts> FindInterfaceFonts(std::string& error);

// The letters a font must carry, as UTF-32.
const std::u32string& RequiredLetters();

}  // namespace Fenwold
