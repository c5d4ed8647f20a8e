#pragma once
// The system language as the English name the game's texts are chosen by ("English",
// "Russian", "Turkish", "Ukrainian", ...).

#include <string>
#include <string_view>

namespace Fenwold {

// From a locale such as "ru", "ru_RU.UTF-8", "pt-BR" or "tr_TR@euro"; "Unknown" for a
// language without a name here (the game shows English then).
std::string LanguageNameForLocale(std::string_view locale);

// The first of the user's preferred locales (SDL reads them from the desktop), named.
std::string SystemLanguageFromSdl();

}  // namespace Fenwold
