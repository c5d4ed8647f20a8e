#pragma once
// Facilities of the device the game runs on. The real one lives in platform/; tests use
// FakePlatform. Registered on the scene as a service (Scene::SetService<Platform>).

#include <string>
#include <vector>

namespace Fenwold {

class Platform {
public:
    virtual ~Platform() = default;
    // The system language as its English name: "English", "Russian", "Turkish", ...
    virtual std::string SystemLanguage() const = 0;
    // Opens a web address in the device's browser.
    virtual void OpenUrl(const std::string& url) = 0;
};

class FakePlatform final : public Platform {
public:
    std::string language = "English";
    std::vector<std::string> openedUrls;

    std::string SystemLanguage() const override { return language; }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
};

}  // namespace Fenwold
