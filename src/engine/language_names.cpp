/*
 * Reduces a locale to its lower-case language code and looks that up in a fixed list of English
 * names. Region, encoding and modifier play no part, so "zh_CN" and "zh_TW" both give "Chinese".
 */
#include "engine/language_names.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace Fenwold {

std::string LanguageNameForLocale(std::string_view locale) {
    // ISO 639-1 codes (and the older ones some systems still report) to English names.
    static const std::pair<std::string_view, std::string_view> names[] = {
        {"af", "Afrikaans"}, {"ar", "Arabic"},     {"az", "Azerbaijani"}, {"be", "Belarusian"},
        {"bg", "Bulgarian"}, {"bs", "Bosnian"},    {"ca", "Catalan"},     {"cs", "Czech"},
        {"da", "Danish"},    {"de", "German"},     {"el", "Greek"},       {"en", "English"},
        {"es", "Spanish"},   {"et", "Estonian"},   {"eu", "Basque"},      {"fa", "Persian"},
        {"fi", "Finnish"},   {"fo", "Faroese"},    {"fr", "French"},      {"ga", "Irish"},
        {"he", "Hebrew"},    {"iw", "Hebrew"},     {"hi", "Hindi"},       {"hr", "Croatian"},
        {"hu", "Hungarian"}, {"hy", "Armenian"},   {"id", "Indonesian"},  {"in", "Indonesian"},
        {"is", "Icelandic"}, {"it", "Italian"},    {"ja", "Japanese"},    {"ka", "Georgian"},
        {"kk", "Kazakh"},    {"ko", "Korean"},     {"ky", "Kyrgyz"},      {"lt", "Lithuanian"},
        {"lv", "Latvian"},   {"mk", "Macedonian"}, {"mn", "Mongolian"},   {"ms", "Malay"},
        {"nb", "Norwegian"}, {"nn", "Norwegian"},  {"no", "Norwegian"},   {"nl", "Dutch"},
        {"pl", "Polish"},    {"pt", "Portuguese"}, {"ro", "Romanian"},    {"ru", "Russian"},
        {"sk", "Slovak"},    {"sl", "Slovenian"},  {"sq", "Albanian"},    {"sr", "Serbian"},
        {"sv", "Swedish"},   {"tg", "Tajik"},      {"th", "Thai"},        {"tk", "Turkmen"},
        {"tr", "Turkish"},   {"uk", "Ukrainian"},  {"uz", "Uzbek"},       {"vi", "Vietnamese"},
        {"zh", "Chinese"},
    };
    // Cuts at the first separator: "pt-BR" gives end 2 and "pt". Without a separator end is npos,
    // and substr then takes the whole string.
    const size_t end = locale.find_first_of("_-.@");
    std::string code(locale.substr(0, end));
    // tolower is undefined for negative values other than EOF, which a plain char may hold; hence
    // the unsigned char.
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The whole code must match, so a three-letter "fil" is not mistaken for "fi".
    for (const auto& [key, name] : names)
        if (key == code) return std::string(name);
    // Also the answer for an empty locale and for "C" or "POSIX".
    return "Unknown";
}

}  // namespace Fenwold
