/*
 * Turns save values and records into compact JSON text, and formats single floats by the same
 * rules. The conversions each create a TextBuffer, let PutValue and PutRecord call each other down
 * the nested data, and take the finished string out at the end. The Put functions append at one
 * shared cursor, so the order of calls is the order of the text. A missing or non-finite value
 * throws from inside the walk and the partial buffer is dropped with it, so a caller gets the
 * whole text or none.
 */
#include "save/json_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <utility>

#include "save/float_text.h"
#include "save/save_text_error.h"

namespace Fenwold {
namespace {

// A save follows every tap, so the text is written through a raw cursor into a buffer that
// grows by doubling; std::string's per-character appends were most of the time.
class TextBuffer {
public:
    explicit TextBuffer(size_t capacity) { text.resize(capacity); }

    // Room for n more characters at the cursor; Advance(n) keeps what was written there.
    char* Room(size_t n) {
        // Doubling alone may be too little: with 256 characters, 250 used and 600 asked for, the
        // size becomes 850, not 512. Growing can move the text, so a pointer from an earlier call
        // is stale after the next Room or Put.
        if (used + n > text.size()) text.resize(std::max(text.size() * 2, used + n));
        return text.data() + used;
    }
    void Advance(size_t n) { used += n; }

    void Put(char c) {
        *Room(1) = c;
        ++used;
    }
    void Put(const char* data, size_t n) {
        std::memcpy(Room(n), data, n);
        used += n;
    }
    void Put(std::string_view s) { Put(s.data(), s.size()); }
    void PutRepeated(size_t n, char c) {
        std::memset(Room(n), c, n);
        used += n;
    }

    // Cuts off the unused tail before handing the string over; the buffer is spent afterwards,
    // hence the call on an rvalue only.
    std::string Take() && {
        text.resize(used);
        return std::move(text);
    }

private:
    // Its size is the room available, not the length written; characters from `used` on are
    // filler.
    std::string text;
    size_t used = 0;
};

// Takes an unsigned char because a plain char may be signed: a UTF-8 byte such as 0xC3 would then
// be negative and pass for a control character. Bytes from 0x80 up go out unchanged.
bool NeedsEscape(unsigned char c) { return c == '"' || c == '\\' || c < 0x20; }

void PutEscape(TextBuffer& out, unsigned char c) {
    switch (c) {
        case '"':
            out.Put("\\\"", 2);
            break;
        case '\\':
            out.Put("\\\\", 2);
            break;
        case '\b':
            out.Put("\\b", 2);
            break;
        case '\f':
            out.Put("\\f", 2);
            break;
        case '\n':
            out.Put("\\n", 2);
            break;
        case '\r':
            out.Put("\\r", 2);
            break;
        case '\t':
            out.Put("\\t", 2);
            break;
        default: {
            static constexpr char hex[] = "0123456789abcdef";
            const char code[6] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 0xF]};
            out.Put(code, sizeof code);
        }
    }
}

// Standard JSON escapes. The game's own keys and strings never need them, so its texts are
// unchanged; a stray quote can no longer make a whole record unreadable. A key's colon goes
// out with its closing quote.
void PutQuoted(TextBuffer& out, std::string_view text, bool colon = false) {
    // Keys and ids are short: copied while checked, in one pass.
    const size_t n = text.size() + (colon ? 3 : 2);
    // Room for the text with nothing escaped: the key id with its colon takes 2 + 3 = 5
    // characters. The cursor stays put until Advance at the end, which is what lets the copy be
    // abandoned halfway.
    char* at = out.Room(n);
    *at++ = '"';
    for (const char ch : text) {
        if (NeedsEscape(static_cast<unsigned char>(ch))) {
            // Rare: start again on the slow path.
            out.Put('"');
            // These Puts start at the unmoved cursor and overwrite the partial copy. They may also
            // grow the buffer, so `at` must not be used from here on.
            for (const char c : text) {
                if (NeedsEscape(static_cast<unsigned char>(c)))
                    PutEscape(out, static_cast<unsigned char>(c));
                else
                    out.Put(c);
            }
            out.Put('"');
            if (colon) out.Put(':');
            return;
        }
        *at++ = ch;
    }
    *at++ = '"';
    if (colon) *at = ':';
    out.Advance(n);
}

void PutInt(TextBuffer& out, std::int32_t v) {
    char* at = out.Room(11);  // "-2147483648"
    // Cells and undo items are mostly single digits and -1.
    if (v >= 0 && v < 10) {
        *at = static_cast<char>('0' + v);
        out.Advance(1);
        return;
    }
    // Eleven characters hold the longest 32-bit value, so the conversion cannot run out of room
    // and `ec` needs no check.
    const auto [end, ec] = std::to_chars(at, at + 11, v);
    out.Advance(static_cast<size_t>(end - at));
}

void PutFloat(TextBuffer& out, float v) {
    if (!std::isfinite(v)) throw SaveTextError("a float value is not finite");
    // Negative zero compares equal too, so it is written as 0 without a sign.
    if (v == 0.0f) {
        out.Put('0');
        return;
    }
    // Seven significant digits, rounded once: [-]d.dddddde±x.
    char buf[32];
    const char* end = FloatToScientificText(buf, buf + sizeof buf, v, 6);
    const char* at = buf;
    if (*at == '-') {
        out.Put('-');
        ++at;
    }
    // Collects the seven digits without the point: 1.234568e+03 becomes 1234568 with exponent 3.
    // Trailing zeros are then dropped, but one digit stays.
    char digits[8] = {};
    size_t count = 0;
    for (; *at != 'e'; ++at)
        if (*at != '.') digits[count++] = *at;
    int exponent = 0;
    // from_chars accepts a minus but no plus, so a plus is stepped over.
    std::from_chars(at + (at[1] == '+' ? 2 : 1), end, exponent);
    while (count > 1 && digits[count - 1] == '0') --count;

    // Plain notation covers exponents -4 to 6: 0.0001 is written out, 0.00001 becomes 1E-05 and
    // 10000000 becomes 1E+07.
    if (exponent >= 7 || exponent < -4) {
        out.Put(digits[0]);
        if (count > 1) {
            out.Put('.');
            out.Put(digits + 1, count - 1);
        }
        out.Put(exponent < 0 ? "E-" : "E+", 2);
        const int magnitude = std::abs(exponent);
        // The exponent has at least two digits.
        if (magnitude < 10) out.Put('0');
        PutInt(out, magnitude);
        return;
    }
    if (exponent < 0) {
        out.Put("0.", 2);
        // For 0.0025 the digits are 25 and the exponent is -3, so two zeros go between the point
        // and the digits.
        out.PutRepeated(static_cast<size_t>(-exponent - 1), '0');
        out.Put(digits, count);
        return;
    }
    // 120 has digits 12 and three places before the point, so one zero is added; 201.5 has digits
    // 2015, split after the third.
    const size_t intDigits = static_cast<size_t>(exponent) + 1;
    if (count <= intDigits) {
        out.Put(digits, count);
        out.PutRepeated(intDigits - count, '0');
    } else {
        out.Put(digits, intDigits);
        out.Put('.');
        out.Put(digits + intDigits, count - intDigits);
    }
}

void PutValue(TextBuffer& out, const SaveValue& value);

void PutRecord(TextBuffer& out, const SaveRecord& record) {
    out.Put('{');
    bool first = true;
    for (const auto& [key, child] : record.Entries()) {
        if (!first) out.Put(',');
        first = false;
        PutQuoted(out, key, true);
        // Checked here rather than left to PutValue, because only here is the key known for the
        // message.
        if (child.IsMissing()) throw SaveTextError("the value of \"" + key + "\" is missing");
        PutValue(out, child);
    }
    out.Put('}');
}

void PutValue(TextBuffer& out, const SaveValue& value) {
    const auto& raw = value.Raw();
    if (const auto* whole = std::get_if<std::int32_t>(&raw)) {
        PutInt(out, *whole);
    } else if (const auto* record = std::get_if<SaveRecord>(&raw)) {
        PutRecord(out, *record);
    } else if (const auto* list = std::get_if<SaveList>(&raw)) {
        out.Put('[');
        for (size_t i = 0; i < list->size(); ++i) {
            if (i) out.Put(',');
            PutValue(out, (*list)[i]);
        }
        out.Put(']');
    } else if (const auto* text = std::get_if<std::string>(&raw)) {
        PutQuoted(out, *text);
    } else if (const auto* flag = std::get_if<bool>(&raw)) {
        if (*flag)
            out.Put("true", 4);
        else
            out.Put("false", 5);
    } else if (const auto* real = std::get_if<float>(&raw)) {
        PutFloat(out, *real);
    } else {
        // PutRecord stops missing children earlier, so a missing value arrives here from a list or
        // as the outermost value.
        throw SaveTextError("a list element is missing");
    }
}

constexpr size_t kFirstCapacity = 256;

}  // namespace

std::string ConvertToJsonString(const SaveValue& value) {
    TextBuffer out(kFirstCapacity);
    PutValue(out, value);
    return std::move(out).Take();
}

std::string ConvertToJsonString(const SaveRecord& record) {
    TextBuffer out(kFirstCapacity);
    PutRecord(out, record);
    return std::move(out).Take();
}

// 16 is only a first size: PutInt asks for 11 characters even for a two-digit exponent, which can
// make the buffer grow.
std::string FormatSaveFloat(float value) {
    TextBuffer out(16);
    PutFloat(out, value);
    return std::move(out).Take();
}

SaveList ToSaveList(const std::vector<int>& numbers) {
    SaveList list;
    list.reserve(numbers.size());
    for (int n : numbers) list.emplace_back(static_cast<std::int32_t>(n));
    return list;
}

}  // namespace Fenwold
