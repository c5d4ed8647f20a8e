#pragma once
// The desktop's platform services: the system language from SDL's preferred locales (or
// the name given with --lang), and web addresses opened in the user's browser.

#include <string>

#include "engine/platform.h"

namespace Fenwold {

class SdlPlatform final : public Platform {
public:
    // An empty override means: ask the system.
    explicit SdlPlatform(std::string languageOverride = {});

    std::string SystemLanguage() const override;
    void OpenUrl(const std::string& url) override;

private:
    std::string language;  // the override, or empty
};

}  // namespace Fenwold
