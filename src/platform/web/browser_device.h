#pragma once
// What the page knows of the device, turned into the engine's names: the system language
// from navigator.languages and the device type from the user agent and the pointer.

#include <string>
#include <string_view>
#include <vector>

#include "engine/key_code.h"

namespace Fenwold {

// The first of the browser's languages ("ru-RU", "tr", "en-US", ...) that has an English
// name here; "Unknown" when none has.
std::string LanguageForBrowser(const std::vector<std::string>& languages);

// Television browsers name themselves in the user agent: a console (the remote's device
// type). Otherwise a desktop when the main pointer is fine and can hover (a mouse, so a
// keyboard is at hand), else a handheld.
DeviceType DeviceTypeForBrowser(std::string_view userAgent, bool finePointer, bool canHover);

}  // namespace Fenwold
