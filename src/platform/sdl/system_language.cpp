/*
 * Finds the user's preferred locales and returns the language name of the first one that is
 * recognised. On Windows and macOS the list comes from SDL, elsewhere from environment variables
 * read through a replaceable lookup function. Both lists pass through FirstNamed, so an
 * unrecognised first choice falls through to the next.
 */
#include "platform/sdl/system_language.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

namespace Fenwold {

namespace {

bool IsCLocale(std::string_view locale) {
    return locale == "C" || locale == "POSIX" || locale.starts_with("C.") ||
           locale.starts_with("C@");
}

}  // namespace

std::string FirstNamed(const std::vector<std::string>& locales) {
    for (const std::string& locale : locales) {
        std::string name = LanguageNameForLocale(locale);
        if (name != "Unknown") return name;
    }
    return "Unknown";
}

std::vector<std::string> PreferredLocalesFromEnvironment(
    const std::function<const char*(const char*)>& variable) {
    auto value = [&](const char* name) -> std::string_view {
        const char* v = variable(name);
        return v ? v : "";
    };
    std::string_view locale;
    // A variable set to an empty string counts as unset, and the search goes on to the next.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (!(locale = value(name)).empty()) break;
    std::vector<std::string> locales;
    if (locale.empty() || IsCLocale(locale)) return locales;
    std::string_view list = value("LANGUAGE");
    while (!list.empty()) {
        // Empty entries are skipped, and the last one has no colon after it. LANGUAGE "tr::en"
        // with LANG "de_DE.UTF-8" gives tr, en, de_DE.UTF-8.
        const size_t colon = list.find(':');
        const std::string_view entry = list.substr(0, colon);
        if (!entry.empty()) locales.emplace_back(entry);
        list = colon == std::string_view::npos ? std::string_view{} : list.substr(colon + 1);
    }
    locales.emplace_back(locale);
    return locales;
}

std::string SystemLanguageFromSdl() {
#if defined(_WIN32) || defined(__APPLE__)
    // These desktops keep the list in their settings, not in the environment.
    std::vector<std::string> preferred;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    // SDL ends the array with an entry whose language is null, and returns null when it has no
    // list.
    for (SDL_Locale* l = locales; l && l->language; ++l) preferred.emplace_back(l->language);
    SDL_free(locales);
    return FirstNamed(preferred);
#else
    // SDL reads LANG before LANGUAGE and never LC_ALL or LC_MESSAGES.
    return FirstNamed(
        PreferredLocalesFromEnvironment([](const char* n) { return std::getenv(n); }));
#endif
}

}  // namespace Fenwold
