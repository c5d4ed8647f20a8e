/*
 * Turns command-line arguments into GameOptions in one pass, then checks the combinations and
 * fills in the television size. The first bad argument ends parsing with a failure, and a repeated
 * option keeps its last value.
 */
#include "app/game_options.h"

#include <charconv>

namespace Fenwold::Sudoku {

// Both numbers must use up their whole side of the first x: "540x960" passes, while "540x960px"
// fails because parsing stops before the end. Width and height may already be overwritten when the
// result is false, as "540x9" leaves 9 in height.
bool ParseScreenSize(const std::string& text, int& width, int& height) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    const char* begin = text.data();
    auto w = std::from_chars(begin, begin + x, width);
    auto h = std::from_chars(begin + x + 1, begin + text.size(), height);
    return w.ec == std::errc() && w.ptr == begin + x && h.ec == std::errc() &&
           h.ptr == begin + text.size() && width >= 16 && height >= 16 && width <= 16384 &&
           height <= 16384;
}

Outcome<GameOptions> ParseGameOptions(const CommandArgs& args) {
    GameOptions options;
    bool scriptGiven = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        // Takes the next argument and moves i past it, so the loop does not read the value as an
        // option. At the end of the list it returns null and leaves i alone.
        const auto value = [&]() -> const std::string* {
            return i + 1 < args.size() ? &args[++i] : nullptr;
        };
        const auto needsValue = [&name] { return Failure{"option " + name + " needs a value"}; };
        if (name == "--headless") {
            options.headless = true;
        } else if (name == "--tv") {
            options.television = true;
        } else if (name == "--realtime") {
            options.realtime = true;
        } else if (name == "--script") {
            const std::string* v = value();
            if (!v) return needsValue();
            options.script = *v;
            scriptGiven = true;
        } else if (name == "--data-dir") {
            const std::string* v = value();
            if (!v) return needsValue();
            options.dataDir = *v;
        } else if (name == "--lang") {
            const std::string* v = value();
            if (!v) return needsValue();
            options.language = *v;
        } else if (name == "--size") {
            const std::string* v = value();
            if (!v) return needsValue();
            if (!ParseScreenSize(*v, options.width, options.height))
                return Failure{"--size takes WIDTHxHEIGHT in pixels, such as 540x960"};
            options.sizeGiven = true;
        } else if (name == "--debug-console") {
            options.debugConsole = true;
        } else {
            return Failure{"unknown option " + name};
        }
    }
    // Tested after the loop so that the order of options does not matter: "--realtime --headless"
    // is accepted.
    if ((scriptGiven || options.realtime) && !options.headless)
        return Failure{std::string(scriptGiven ? "--script" : "--realtime") + " needs --headless"};
    // A television is a wide screen: without a size, a 16:9 one.
    if (options.television && !options.sizeGiven) {
        options.width = 1280;
        options.height = 720;
    }
    return options;
}

}  // namespace Fenwold::Sudoku
