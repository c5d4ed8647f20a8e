#include "platform/sdl/system_language.h"

#include <SDL.h>

namespace Fenwold {

std::string SystemLanguageFromSdl() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string name = "Unknown";
    for (SDL_Locale* l = locales; l && l->language; ++l) {
        name = LanguageNameForLocale(l->language);
        if (name != "Unknown") break;
    }
    SDL_free(locales);
    return name;
}

}  // namespace Fenwold
