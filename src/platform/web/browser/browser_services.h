#pragma once
// The page's services for the engine: the platform (language from navigator.languages,
// web addresses opened in a new tab), localStorage as the store's storage area, and fetch
// as the web client.

#include <memory>
#include <string>

#include "engine/platform.h"
#include "engine/web_request.h"
#include "platform/web/browser_store.h"
#include "platform/web/storage_area.h"

namespace Fenwold {

class BrowserPlatform final : public Platform {
public:
    // languageOverride: not empty replaces the browser's languages (an English name).
    explicit BrowserPlatform(std::string languageOverride = {});
    std::string SystemLanguage() const override;
    // Only http and https addresses, in a new tab that cannot reach back to the game.
    void OpenUrl(const std::string& url) override;

private:
    std::string language;
};

class LocalStorageArea final : public StorageArea {
public:
    std::optional<std::string> Get(const std::string& key) const override;
    SetResult Set(const std::string& key, const std::string& value) override;
    void Remove(const std::string& key) override;
    std::vector<std::string> Keys() const override;
};

// Whether the page may keep anything at all (storage can be switched off).
bool LocalStorageUsable();

// An identity for this page's tab, unique among the tabs open at once; the page shows a
// notice when another tab writes its own identity under ownerKey.
std::string NewTabId(const std::string& ownerKey);

// The game's store on localStorage under prefix, claimed for this tab, with the page's
// notice when another tab takes the saves over; none (with a logged error) when the
// browser keeps nothing for the page.
std::shared_ptr<PreferenceStore> OpenPageStore(const std::string& prefix);

class FetchWebClient final : public WebClient {
public:
    std::shared_ptr<WebRequest> Get(const std::string& url) override;
};

}  // namespace Fenwold
