/*
 * Copies text one character at a time: Utf8Length tells how many bytes belong together, and a byte
 * it turns down is escaped alone before the scan resumes at the next one. A separate, stricter
 * test covers save ids.
 */
#include "app/terminal_text.h"

#include <cstdio>

namespace Fenwold::Sudoku {
namespace {

// The length of the well-formed UTF-8 sequence at text[i], or 0.
std::size_t Utf8Length(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    unsigned int code = 0;
    // C0 and C1 could only begin overlong two-byte forms, so leaving them out here means the
    // overlong test below needs just lengths 3 and 4.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07u;
    } else {
        return 0;
    }
    if (i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0u) != 0x80u) return 0;
        code = (code << 6) | (byte(i + k) & 0x3Fu);
    }
    // E0 80 AF, for example, decodes to 0x2F, a plain "/" that fits in one byte, and is refused.
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (overlong || surrogate || code > 0x10FFFF) return 0;
    // C1 controls (U+0080 to U+009F) act as escapes on some terminals.
    if (code >= 0x80 && code <= 0x9F) return 0;
    return length;
}

void AppendEscaped(std::string& out, unsigned char byte) {
    // Four characters, as in \x1B, and the closing zero.
    char hex[5];
    std::snprintf(hex, sizeof hex, "\\x%02X", byte);
    out += hex;
}

}  // namespace

std::string TerminalSafe(std::string_view text, bool keepLayout) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const bool layout = (c == '\n' || c == '\t') && keepLayout;
        if (layout || (c >= 0x20 && c < 0x7F)) {
            out += static_cast<char>(c);
            ++i;
        } else if (const std::size_t length = c >= 0x80 ? Utf8Length(text, i) : 0) {
            out.append(text.substr(i, length));
            i += length;
        } else {
            AppendEscaped(out, c);
            ++i;
        }
    }
    return out;
}

bool IsPlainSaveId(std::string_view id) {
    if (id.empty() || id.size() > MaxSaveIdLength) return false;
    // Starting at 0x21 leaves out the space. Bytes from 0x80 up fail whether char is signed or
    // not.
    for (const char c : id)
        if (c < 0x21 || c > 0x7E) return false;
    return true;
}

}  // namespace Fenwold::Sudoku
