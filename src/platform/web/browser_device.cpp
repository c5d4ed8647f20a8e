/*
 * Sorts the browser into the engine's terms by plain string matching: language tags are tried in
 * the order given, and the user agent is searched for television words before the pointer is
 * considered.
 */
#include "platform/web/browser_device.h"

#include <algorithm>
#include <cctype>

#include "engine/language_names.h"

namespace Fenwold {

std::string LanguageForBrowser(const std::vector<std::string>& languages) {
    for (const std::string& tag : languages) {
        std::string name = LanguageNameForLocale(tag);
        if (name != "Unknown") return name;
    }
    return "Unknown";
}

DeviceType DeviceTypeForBrowser(std::string_view userAgent, bool finePointer, bool canHover) {
    // The words below are lower case, so the agent is lowered first; the cast to unsigned char
    // keeps tolower defined for bytes above 127.
    std::string agent(userAgent);
    std::transform(agent.begin(), agent.end(), agent.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    static constexpr std::string_view televisionWords[] = {
        "smart-tv", "smarttv",    "smart tv",  "tizen",    "web0s",     "webos", "netcast", "hbbtv",
        "bravia",   "android tv", "googletv",  "crkey",    "aftb",      "aftm",  "afts",    "roku",
        "vidaa",    "appletv",    "tv safari", "opera tv", "philipstv", "viera",
    };
    for (std::string_view word : televisionWords)
        if (agent.find(word) != std::string::npos) return DeviceType::Console;
    // Both are needed: a fine pointer that cannot hover still gives a handheld.
    return finePointer && canHover ? DeviceType::Desktop : DeviceType::Handheld;
}

}  // namespace Fenwold
