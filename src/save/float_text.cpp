#include "save/float_text.h"

#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
#define FENWOLD_LIBRARY_FLOAT_CHARCONV 1
#endif

namespace Fenwold {

namespace PortableFloatText {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool EqualsNoCase(std::string_view text, std::string_view word) {
    if (text.size() != word.size()) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c =
            text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        if (c != word[i]) return false;
    }
    return true;
}

// "nan" or "nan(" letters, digits and underscores ")", in any case.
bool IsNanText(std::string_view text) {
    if (text.size() < 3 || !EqualsNoCase(text.substr(0, 3), "nan")) return false;
    if (text.size() == 3) return true;
    if (text[3] != '(' || text.back() != ')') return false;
    for (char c : text.substr(4, text.size() - 5))
        if (!IsDigit(c) && !(c >= 'a' && c <= 'z') && !(c >= 'A' && c <= 'Z') && c != '_')
            return false;
    return true;
}

// digits [. digits] | . digits, then an optional exponent; whether any mantissa digit is not 0.
bool IsDecimalText(std::string_view text, bool& nonZero) {
    size_t i = 0, digits = 0;
    nonZero = false;
    for (; i < text.size() && IsDigit(text[i]); ++i, ++digits) nonZero |= text[i] != '0';
    if (i < text.size() && text[i] == '.')
        for (++i; i < text.size() && IsDigit(text[i]); ++i, ++digits) nonZero |= text[i] != '0';
    if (digits == 0) return false;
    if (i == text.size()) return true;
    if (text[i] != 'e' && text[i] != 'E') return false;
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const size_t exponentStart = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    return i > exponentStart && i == text.size();
}

}  // namespace

char* FloatToScientificText(char* first, char* last, float v, int precision) {
    // printf's %e is correctly rounded (ties to even) for the exact value, as to_chars is.
    char buffer[64];
    const int n = std::snprintf(buffer, sizeof buffer, "%.*e", precision, static_cast<double>(v));
    if (n <= 0 || n >= static_cast<int>(sizeof buffer) || n > last - first) return first;
    // The C library writes the locale's decimal point; to_chars always writes a point.
    const char* point = std::localeconv()->decimal_point;
    const size_t pointLength = point ? std::strlen(point) : 0;
    char* out = first;
    for (int i = 0; i < n; ++i) {
        if (pointLength > 0 && std::strncmp(buffer + i, point, pointLength) == 0) {
            *out++ = '.';
            i += static_cast<int>(pointLength) - 1;
        } else {
            *out++ = buffer[i];
        }
    }
    return out;
}

std::optional<double> DoubleFromText(std::string_view text) {
    std::string_view body = text;
    const bool negative = !body.empty() && body.front() == '-';
    if (negative) body.remove_prefix(1);
    if (EqualsNoCase(body, "inf") || EqualsNoCase(body, "infinity"))
        return negative ? -HUGE_VAL : HUGE_VAL;
    if (IsNanText(body)) return negative ? -std::nan("") : std::nan("");
    bool nonZero = false;
    if (!IsDecimalText(body, nonZero)) return std::nullopt;

    // strtod reads the locale's decimal point, so the point is swapped for it first.
    std::string copy;
    copy.reserve(text.size() + 4);
    const char* point = std::localeconv()->decimal_point;
    for (char c : text) {
        if (c == '.' && point && *point)
            copy += point;
        else
            copy += c;
    }
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size()) return std::nullopt;
    // Too large for a double, or a non-zero number too small for one: out of range.
    if (std::isinf(value) || (nonZero && value == 0)) return std::nullopt;
    return value;
}

}  // namespace PortableFloatText

char* FloatToScientificText(char* first, char* last, float v, int precision) {
#ifdef FENWOLD_LIBRARY_FLOAT_CHARCONV
    return std::to_chars(first, last, v, std::chars_format::scientific, precision).ptr;
#else
    return PortableFloatText::FloatToScientificText(first, last, v, precision);
#endif
}

std::optional<double> DoubleFromText(std::string_view text) {
#ifdef FENWOLD_LIBRARY_FLOAT_CHARCONV
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
#else
    return PortableFloatText::DoubleFromText(text);
#endif
}

}  // namespace Fenwold
