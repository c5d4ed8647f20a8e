/*
 * Puts the engine's platform, storage and web client interfaces on top of the page library's C
 * calls. Strings from the library pass through Take, which copies and frees them, and JSON lists
 * go through StringList on top of it. OpenPageStore joins the localStorage area and a BrowserStore
 * into one shared object and claims the saves before handing it out. Web requests are polled: Get
 * starts a fetch, and the request collects its answer when IsDone first finds it settled.
 */
#include "platform/web/browser/browser_services.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "platform/web/browser/page_bridge.h"
#include "platform/web/browser_device.h"

namespace Fenwold {
namespace {

// Takes a string the library malloc'd.
std::optional<std::string> Take(char* text) {
    // Null stays distinct from an empty string, so a missing storage key is not mistaken for an
    // empty value.
    if (!text) return std::nullopt;
    std::string s(text);
    std::free(text);
    return s;
}

std::vector<std::string> StringList(char* jsonText) {
    std::vector<std::string> list;
    const auto text = Take(jsonText);
    if (!text) return list;
    // With exceptions off, malformed JSON yields a discarded value, which is no array, so it ends
    // as an empty list.
    const auto parsed = nlohmann::json::parse(*text, nullptr, false);
    if (!parsed.is_array()) return list;
    for (const auto& item : parsed)
        if (item.is_string()) list.push_back(item.get<std::string>());
    return list;
}

}  // namespace

BrowserPlatform::BrowserPlatform(std::string languageOverride)
    : language(std::move(languageOverride)) {}

std::string BrowserPlatform::SystemLanguage() const {
    if (!language.empty()) return language;
    return LanguageForBrowser(StringList(sudoku_js_languages()));
}

void BrowserPlatform::OpenUrl(const std::string& url) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        Log::Error("[Platform] Only http and https addresses are opened, not: " + url);
        return;
    }
    sudoku_js_open_url(url.c_str());
}

std::optional<std::string> LocalStorageArea::Get(const std::string& key) const {
    return Take(sudoku_js_storage_get(key.c_str()));
}

StorageArea::SetResult LocalStorageArea::Set(const std::string& key, const std::string& value) {
    // Any code other than 0 and 1 counts as a failure.
    switch (sudoku_js_storage_set(key.c_str(), value.c_str())) {
        case 0:
            return SetResult::Stored;
        case 1:
            return SetResult::Full;
        default:
            return SetResult::Failed;
    }
}

void LocalStorageArea::Remove(const std::string& key) { sudoku_js_storage_remove(key.c_str()); }

std::vector<std::string> LocalStorageArea::Keys() const {
    return StringList(sudoku_js_storage_keys());
}

bool LocalStorageUsable() { return sudoku_js_storage_usable() != 0; }

std::string NewTabId(const std::string& ownerKey) {
    return Take(sudoku_js_new_tab_id(ownerKey.c_str())).value_or("tab");
}

std::shared_ptr<PreferenceStore> OpenPageStore(const std::string& prefix) {
    if (!LocalStorageUsable()) {
        Log::Error(
            "[Store] The browser keeps nothing for this page (its storage is switched "
            "off)");
        return nullptr;
    }
    // The store holds a reference to area, so area is declared first: it is built before the store
    // and destroyed after it.
    struct PageStore {
        LocalStorageArea area;
        BrowserStore store;
        PageStore(const std::string& p, std::string tab) : store(area, p, std::move(tab)) {}
    };
    // This key must equal BrowserStore::OwnerKey(), since the library watches it for another tab's
    // claim.
    auto page = std::make_shared<PageStore>(prefix, NewTabId(prefix + "tab"));
    page->store.OnSavesTakenOver = [] { sudoku_js_show_notice(1); };
    page->store.Claim();
    // The pointer leads to the store but shares ownership of the whole PageStore, so the area
    // lives as long as anyone holds the store.
    return std::shared_ptr<PreferenceStore>(page, &page->store);
}

namespace {

// A positive id is a fetch the library still holds; 0 means there is nothing left to ask or drop.
class FetchRequest final : public WebRequest {
public:
    explicit FetchRequest(int requestId) : id(requestId) {}
    ~FetchRequest() override {
        if (id > 0) sudoku_js_fetch_drop(id);
    }
    bool IsDone() override {
        // Requests refused in Get keep id 0 and are therefore done at once, with their error
        // already in response.
        if (id <= 0) return true;
        int status = 0;
        const int state = sudoku_js_fetch_state(id, &status);
        if (state == 0) return false;
        const std::string text = Take(sudoku_js_fetch_text(id)).value_or("");
        // An answered fetch goes through Ok with its status, so a 404 arrives here as an answer
        // and not as a network error.
        response = state == 1 ? WebResponse::Ok(text, status) : WebResponse::NetworkError(text);
        sudoku_js_fetch_drop(id);
        // Clearing the id makes later calls return true without asking the library, and keeps the
        // destructor from dropping the fetch twice.
        id = 0;
        return true;
    }
    const WebResponse& Response() const override { return response; }

    int id = 0;
    WebResponse response;
};

}  // namespace

std::shared_ptr<WebRequest> FetchWebClient::Get(const std::string& url) {
    auto request = std::make_shared<FetchRequest>(0);
    if (url.empty()) {
        request->response = WebResponse::NetworkError("No address given");
        return request;
    }
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        request->response = WebResponse::NetworkError("Only http and https are fetched: " + url);
        return request;
    }
    request->id = sudoku_js_fetch(url.c_str());
    return request;
}

}  // namespace Fenwold
