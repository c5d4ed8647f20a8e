#include "platform/sdl/sdl_platform.h"

#include <SDL.h>

#include "engine/log.h"
#include "platform/sdl/system_language.h"

namespace Fenwold {

SdlPlatform::SdlPlatform(std::string languageOverride) : language(std::move(languageOverride)) {}

// Asked afresh each time: the user may change the desktop's language while the game runs.
std::string SdlPlatform::SystemLanguage() const {
    return language.empty() ? SystemLanguageFromSdl() : language;
}

void SdlPlatform::OpenUrl(const std::string& url) {
    // Only web addresses: a file path or another scheme must not start a local program.
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        Log::Error("[Platform] Not a web address: " + url);
        return;
    }
    if (SDL_OpenURL(url.c_str()) != 0)
        Log::Error("[Platform] Cannot open " + url + ": " + SDL_GetError());
}

}  // namespace Fenwold
