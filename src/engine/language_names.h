#pragma once
// Locale codes to the English language names the game's texts are chosen by ("English",
// "Russian", "Turkish", "Ukrainian", ...); every front end names its system language so.

#include <string>
#include <string_view>

namespace Fenwold {

// From a locale such as "ru", "ru_RU.UTF-8", "pt-BR" or "tr_TR@euro"; "Unknown" for a
// language without a name here (the game shows English then).
std::string LanguageNameForLocale(std::string_view locale);

}  // namespace Fenwold
