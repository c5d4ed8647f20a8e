#pragma once
// Platform services of a headless run: the language is whatever the script or --lang says,
// and web addresses are logged instead of opened, so automated runs start no browser.

#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/platform.h"

namespace Fenwold::Sudoku {

class HeadlessPlatform final : public Platform {
public:
    explicit HeadlessPlatform(std::string systemLanguage) : language(std::move(systemLanguage)) {}

    std::string SystemLanguage() const override { return language; }
    void OpenUrl(const std::string& url) override {
        Log::Info("[Platform] Open URL: " + url);
        openedUrls.push_back(url);
    }

    void SetLanguage(std::string name) { language = std::move(name); }
    const std::vector<std::string>& OpenedUrls() const { return openedUrls; }

private:
    std::string language;
    std::vector<std::string> openedUrls;
};

}  // namespace Fenwold::Sudoku
