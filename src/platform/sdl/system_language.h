#pragma once
// The system language as the English name the game's texts are chosen by ("English",
// "Russian", "Turkish", "Ukrainian", ...).

#include <functional>
#include <string>
#include <vector>

#include "engine/language_names.h"

namespace Fenwold {

// The user's languages in the order a Linux desktop's programs use them: the list in
// LANGUAGE ("tr:en"), unless the locale is C, then the locale of messages, the first set of
// LC_ALL, LC_MESSAGES and LANG. Empty when none is set or the locale is C or POSIX.
// `variable` gives an environment variable's value, or null when it is unset.
std::vector<std::string> PreferredLocalesFromEnvironment(
    const std::function<const char*(const char*)>& variable);

// The name of the first locale that has one; "Unknown" when none has.
std::string FirstNamed(const std::vector<std::string>& locales);

// The first of the user's preferred locales that has a name: from the environment as above
// (on Windows and macOS as SDL asks the desktop). "Unknown" otherwise.
std::string SystemLanguageFromSdl();

}  // namespace Fenwold
