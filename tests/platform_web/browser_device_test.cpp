/*
 * Checks how what a browser reports becomes the game's own terms: a list of language tags turns
 * into a language name, and a user agent with two pointer flags turns into a device type.
 * Everything is passed in as arguments, so the cases run without a browser.
 */
#include "platform/web/browser_device.h"

#include <gtest/gtest.h>

namespace Fenwold {
namespace {

TEST(BrowserDevice, TheFirstNamedBrowserLanguageIsTheSystemLanguage) {
    // Tags that name no known language are passed over, so "x-pig" then "de-AT" gives German.
    // Letter case does not matter, and an empty list gives "Unknown".
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"ru-RU", "en-US"}, "Russian"},
        {{"tr"}, "Turkish"},
        {{"en-GB"}, "English"},
        {{"x-pig", "de-AT"}, "German"},
        {{"pt-BR", "ru"}, "Portuguese"},
        {{"UK-ua"}, "Ukrainian"},
        {{}, "Unknown"},
        {{"xx", ""}, "Unknown"},
    };
    for (const auto& [languages, name] : cases) EXPECT_EQ(LanguageForBrowser(languages), name);
}

TEST(BrowserDevice, TelevisionsByUserAgentDesktopsByAMousePointer) {
    const char* desktop =
        "Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 Chrome/120.0 Safari/537.36";
    const char* phone =
        "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 Chrome/120.0 Mobile "
        "Safari/537.36";
    const char* samsung =
        "Mozilla/5.0 (SMART-TV; LINUX; Tizen 6.0) AppleWebKit/537.36 SamsungBrowser/4.0 TV "
        "Safari/537.36";
    const char* lg =
        "Mozilla/5.0 (Web0S; Linux/SmartTV) AppleWebKit/537.36 Chrome/79.0 Safari/537.36";
    // Unlike the two televisions above, this text has no "TV" in it; it differs from the phone's
    // by its model name and the missing "Mobile".
    const char* androidTv =
        "Mozilla/5.0 (Linux; Android 12; BRAVIA 4K) AppleWebKit/537.36 Chrome/110.0 Safari/537.36";
    // One user agent, three answers: both flags must be true for a desktop.
    EXPECT_EQ(DeviceTypeForBrowser(desktop, true, true), DeviceType::Desktop);
    EXPECT_EQ(DeviceTypeForBrowser(desktop, false, false), DeviceType::Handheld);  // a touch screen
    EXPECT_EQ(DeviceTypeForBrowser(desktop, true, false), DeviceType::Handheld);   // a pen only
    EXPECT_EQ(DeviceTypeForBrowser(phone, false, false), DeviceType::Handheld);
    EXPECT_EQ(DeviceTypeForBrowser(samsung, false, false), DeviceType::Console);
    // Both flags are true here as well, yet the television's user agent outweighs them.
    EXPECT_EQ(DeviceTypeForBrowser(lg, true, true), DeviceType::Console);  // a pointer remote
    EXPECT_EQ(DeviceTypeForBrowser(androidTv, false, false), DeviceType::Console);
}

}  // namespace
}  // namespace Fenwold
