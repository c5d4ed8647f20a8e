/*
 * Translates key codes to names and back through one table, built at the first lookup and constant
 * from then on. Add fills both directions together, so a name in the table always leads back to
 * its code. Code 0 is not in it: KeyName answers "None" for it, but KeyFromName does not accept
 * "None".
 */
#include "engine/key_code.h"

#include <map>

namespace Fenwold {
namespace {

struct KeyTable {
    std::map<int, std::string> names;
    // std::less<> lets find take a string_view without building a std::string first.
    std::map<std::string, int, std::less<>> byName;
    std::vector<KeyCode> all;

    void Add(int code, std::string name) {
        // This line must come first, as the next one moves the name away.
        byName[name] = code;
        names[code] = std::move(name);
    }

    KeyTable() {
        const std::pair<int, const char*> fixed[] = {
            {8, "Backspace"},
            {9, "Tab"},
            {13, "Return"},
            {19, "Pause"},
            {27, "Escape"},
            {32, "Space"},
            {44, "Comma"},
            {45, "Minus"},
            {46, "Period"},
            {47, "Slash"},
            {59, "Semicolon"},
            {61, "Equals"},
            {63, "Question"},
            {91, "LeftBracket"},
            {92, "Backslash"},
            {93, "RightBracket"},
            {96, "BackQuote"},
            {127, "Delete"},
            {266, "KeypadPeriod"},
            {267, "KeypadDivide"},
            {268, "KeypadMultiply"},
            {269, "KeypadMinus"},
            {270, "KeypadPlus"},
            {271, "KeypadEnter"},
            {273, "UpArrow"},
            {274, "DownArrow"},
            {275, "RightArrow"},
            {276, "LeftArrow"},
            {277, "Insert"},
            {278, "Home"},
            {279, "End"},
            {280, "PageUp"},
            {281, "PageDown"},
            {300, "Numlock"},
            {301, "CapsLock"},
            {302, "ScrollLock"},
            {303, "RightShift"},
            {304, "LeftShift"},
            {305, "RightControl"},
            {306, "LeftControl"},
            {307, "RightAlt"},
            {308, "LeftAlt"},
            {319, "Menu"},
        };
        for (const auto& [code, name] : fixed) Add(code, name);
        // The remaining keys lie in runs of consecutive codes, so their names are counted out:
        // Alpha3 is 48 + 3 = 51 and Keypad5 is 256 + 5 = 261. These numbers must agree with the
        // KeyCode enum.
        for (int d = 0; d <= 9; ++d) {
            Add(48 + d, "Alpha" + std::to_string(d));
            Add(256 + d, "Keypad" + std::to_string(d));
        }
        for (int c = 0; c < 26; ++c) Add(97 + c, std::string(1, static_cast<char>('A' + c)));
        for (int f = 1; f <= 12; ++f) Add(281 + f, "F" + std::to_string(f));
        for (int m = 0; m <= 6; ++m) Add(323 + m, "Mouse" + std::to_string(m));
        for (int b = 0; b < 20; ++b) Add(330 + b, "JoystickButton" + std::to_string(b));
        // Twenty codes per controller, as in JoystickButton: Joystick2Button4 is 350 + 1 * 20 + 4
        // = 374, and the last, Joystick8Button19, is 509.
        for (int j = 1; j <= 8; ++j)
            for (int b = 0; b < 20; ++b)
                Add(350 + (j - 1) * 20 + b,
                    "Joystick" + std::to_string(j) + "Button" + std::to_string(b));
        // Has to follow every Add; the map's order by code makes the list ascending.
        for (const auto& [code, name] : names) all.push_back(KeyFromInt(code));
    }
};

const KeyTable& Table() {
    static const KeyTable table;
    return table;
}

}  // namespace

std::string KeyName(KeyCode key) {
    const auto& names = Table().names;
    auto it = names.find(KeyValue(key));
    return it == names.end() ? "None" : it->second;
}

std::optional<KeyCode> KeyFromName(std::string_view name) {
    const auto& byName = Table().byName;
    auto it = byName.find(name);
    if (it == byName.end()) return std::nullopt;
    return KeyFromInt(it->second);
}

const std::vector<KeyCode>& AllKeys() { return Table().all; }

}  // namespace Fenwold
