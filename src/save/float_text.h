#pragma once
// Floating-point numbers to text and back, exactly as std::to_chars / std::from_chars do it,
// also where the standard library lacks their floating-point overloads (the browser build's).
// Saves written on one device must read and compare byte for byte on every other.

#include <optional>
#include <string_view>

namespace Fenwold {

// Writes v as std::to_chars(first, last, v, std::chars_format::scientific, precision) does:
// "[-]d.ddde±XX", correctly rounded. Returns the end; nothing past it is written. v must be
// finite and [first, last) must hold at least precision + 16 characters.
char* FloatToScientificText(char* first, char* last, float v, int precision);

// The number that fills the whole text, read as std::from_chars(double) reads it (fixed or
// scientific, a leading '-' only, "inf" and "nan" in any case, a point as the decimal
// separator whatever the locale); none when it is not one number or is out of range.
std::optional<double> DoubleFromText(std::string_view text);

// The library-free versions of both, used where the library has no floating-point charconv;
// always built so the desktop tests can check them against the library.
namespace PortableFloatText {
char* FloatToScientificText(char* first, char* last, float v, int precision);
std::optional<double> DoubleFromText(std::string_view text);
}  // namespace PortableFloatText

}  // namespace Fenwold
