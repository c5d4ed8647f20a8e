#include "save/json_writer.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "save/save_text_error.h"

namespace Fenwold {
namespace {

// Standard JSON escapes. The game's own keys and strings never need them, so its texts are
// unchanged; a stray quote can no longer make a whole record unreadable.
void AppendQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    static const char hex[] = "0123456789abcdef";
                    out += "\\u00";
                    out += hex[c >> 4];
                    out += hex[c & 0xF];
                } else {
                    out += ch;
                }
        }
    }
    out += '"';
}

void AppendInt(std::string& out, std::int32_t v) {
    char buf[16];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, end);
}

void AppendFloat(std::string& out, float v) {
    if (!std::isfinite(v)) throw SaveTextError("a float value is not finite");
    if (v == 0.0f) {
        out += '0';
        return;
    }
    // Seven significant digits, rounded once: d.dddddde±x.
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 6);
    const std::string_view sci(buf, static_cast<size_t>(end - buf));
    const size_t e = sci.find('e');
    const bool negative = sci[0] == '-';
    std::string digits;
    for (size_t i = negative ? 1 : 0; i < e; ++i)
        if (sci[i] != '.') digits += sci[i];
    const int exponent = std::atoi(std::string(sci.substr(e + 1)).c_str());
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    if (negative) out += '-';
    if (exponent >= 7 || exponent < -4) {
        out += digits[0];
        if (digits.size() > 1) {
            out += '.';
            out.append(digits, 1);
        }
        out += 'E';
        out += exponent < 0 ? '-' : '+';
        const int magnitude = std::abs(exponent);
        if (magnitude < 10) out += '0';
        AppendInt(out, magnitude);
        return;
    }
    if (exponent < 0) {
        out += "0.";
        out.append(static_cast<size_t>(-exponent - 1), '0');
        out += digits;
        return;
    }
    const size_t intDigits = static_cast<size_t>(exponent) + 1;
    if (digits.size() <= intDigits) {
        out += digits;
        out.append(intDigits - digits.size(), '0');
    } else {
        out.append(digits, 0, intDigits);
        out += '.';
        out.append(digits, intDigits);
    }
}

void AppendValue(std::string& out, const SaveValue& value);

void AppendRecord(std::string& out, const SaveRecord& record) {
    out += '{';
    bool first = true;
    for (const auto& [key, child] : record.Entries()) {
        if (!first) out += ',';
        first = false;
        AppendQuoted(out, key);
        out += ':';
        if (child.IsMissing()) throw SaveTextError("the value of \"" + key + "\" is missing");
        AppendValue(out, child);
    }
    out += '}';
}

void AppendValue(std::string& out, const SaveValue& value) {
    const auto& raw = value.Raw();
    if (const auto* record = std::get_if<SaveRecord>(&raw)) {
        AppendRecord(out, *record);
    } else if (const auto* list = std::get_if<SaveList>(&raw)) {
        out += '[';
        for (size_t i = 0; i < list->size(); ++i) {
            if (i) out += ',';
            AppendValue(out, (*list)[i]);
        }
        out += ']';
    } else if (const auto* text = std::get_if<std::string>(&raw)) {
        AppendQuoted(out, *text);
    } else if (const auto* flag = std::get_if<bool>(&raw)) {
        out += *flag ? "true" : "false";
    } else if (const auto* whole = std::get_if<std::int32_t>(&raw)) {
        AppendInt(out, *whole);
    } else if (const auto* real = std::get_if<float>(&raw)) {
        AppendFloat(out, *real);
    } else {
        throw SaveTextError("a list element is missing");
    }
}

}  // namespace

std::string ConvertToJsonString(const SaveValue& value) {
    std::string out;
    out.reserve(256);
    AppendValue(out, value);
    return out;
}

std::string ConvertToJsonString(const SaveRecord& record) {
    std::string out;
    out.reserve(256);
    AppendRecord(out, record);
    return out;
}

std::string FormatSaveFloat(float value) {
    std::string out;
    AppendFloat(out, value);
    return out;
}

SaveList ToSaveList(const std::vector<int>& numbers) {
    SaveList list;
    list.reserve(numbers.size());
    for (int n : numbers) list.emplace_back(static_cast<std::int32_t>(n));
    return list;
}

}  // namespace Fenwold
