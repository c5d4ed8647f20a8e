#include "platform/web/browser_store.h"

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>

#include "engine/log.h"

namespace Fenwold {

BrowserStore::BrowserStore(StorageArea& storage, std::string keyPrefix, std::string tab)
    : area(storage), prefix(std::move(keyPrefix)), tabId(std::move(tab)) {}

void BrowserStore::Claim() {
    if (area.Set(OwnerKey(), tabId) != StorageArea::SetResult::Stored)
        Log::Warning("[Store] This tab could not claim the saves; another tab of the game "
                     "may still write over them");
    saidTakenOver = false;
}

bool BrowserStore::OwnsSaves() const {
    const auto owner = area.Get(OwnerKey());
    // No claim at all (storage cleared by the user): nobody else owns the saves either.
    return !owner || *owner == tabId;
}

void BrowserStore::CheckOwner() {
    if (OwnsSaves()) return;
    if (!saidTakenOver) {
        saidTakenOver = true;
        Log::Warning("[Store] The game was opened in another tab, which keeps the saves now; "
                     "this tab no longer saves");
        if (OnSavesTakenOver) OnSavesTakenOver();
    }
    throw PreferenceStoreError("another tab of the game keeps the saves now");
}

std::optional<std::string> BrowserStore::Get(const std::string& key) const {
    return area.Get(ValueKey(key));
}

std::vector<StoredEntry> BrowserStore::GetAll() const {
    const std::string valuePrefix = ValueKey("");
    std::vector<StoredEntry> entries;
    for (const std::string& k : area.Keys()) {
        if (!k.starts_with(valuePrefix)) continue;
        if (auto value = area.Get(k)) entries.emplace_back(k.substr(valuePrefix.size()), *value);
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

void BrowserStore::WriteAll(
    const std::vector<std::pair<std::string, std::optional<std::string>>>& writes) {
    CheckOwner();
    std::vector<std::pair<std::string, std::optional<std::string>>> before;
    for (const auto& [key, value] : writes) {
        before.emplace_back(key, area.Get(key));
        if (!value) {
            area.Remove(key);
            continue;
        }
        const StorageArea::SetResult result = area.Set(key, *value);
        if (result == StorageArea::SetResult::Stored) continue;
        // Undo in reverse: every earlier value fitted before, so it fits again.
        for (auto it = before.rbegin(); it != before.rend(); ++it) {
            if (it->second) area.Set(it->first, *it->second);
            else area.Remove(it->first);
        }
        if (result == StorageArea::SetResult::Full) {
            if (!saidFull) {
                saidFull = true;
                Log::Error("[Store] The browser's storage for this site is full; the game goes "
                           "on, and saves again once there is room");
            }
            throw PreferenceStoreError("the browser's storage is full");
        }
        throw PreferenceStoreError("the browser refused to store \"" + key + "\"");
    }
    saidFull = false;
}

void BrowserStore::SetMany(const std::vector<StoredEntry>& entries) {
    std::vector<std::pair<std::string, std::optional<std::string>>> writes;
    for (const auto& [key, value] : entries) writes.emplace_back(ValueKey(key), value);
    WriteAll(writes);
}

void BrowserStore::ReplaceAll(const std::vector<StoredEntry>& entries) {
    std::vector<std::pair<std::string, std::optional<std::string>>> writes;
    for (const auto& [key, value] : entries) writes.emplace_back(ValueKey(key), value);
    for (const StoredEntry& stored : GetAll()) {
        const bool kept = std::any_of(entries.begin(), entries.end(),
                                      [&](const StoredEntry& e) { return e.first == stored.first; });
        if (!kept) writes.emplace_back(ValueKey(stored.first), std::nullopt);
    }
    WriteAll(writes);
}

void BrowserStore::KeepDamaged(const std::string& key, const std::string& text, UtcTime foundAt,
                               const std::string& reason) {
    std::vector<DamagedText> damaged = GetDamaged();
    for (const DamagedText& d : damaged)
        if (d.key == key && d.text == text) return;
    damaged.push_back({key, text, std::chrono::floor<std::chrono::seconds>(foundAt), reason});
    nlohmann::json list = nlohmann::json::array();
    for (const DamagedText& d : damaged) {
        const auto seconds =
            std::chrono::duration_cast<std::chrono::seconds>(d.foundAt.time_since_epoch()).count();
        list.push_back(
            {{"key", d.key}, {"text", d.text}, {"foundAt", seconds}, {"reason", d.reason}});
    }
    // Damaged texts may hold any bytes; they are kept as they were, with invalid UTF-8 replaced.
    WriteAll({{DamagedKey(), list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)}});
}

std::vector<DamagedText> BrowserStore::GetDamaged() const {
    const auto text = area.Get(DamagedKey());
    if (!text) return {};
    const nlohmann::json list = nlohmann::json::parse(*text, nullptr, false);
    if (!list.is_array()) {
        Log::Error("[Store] The list of damaged saves is unreadable and is ignored");
        return {};
    }
    std::vector<DamagedText> damaged;
    for (const auto& item : list) {
        if (!item.is_object()) continue;
        DamagedText d;
        d.key = item.value("key", std::string());
        d.text = item.value("text", std::string());
        d.foundAt = UtcTime{std::chrono::seconds(item.value("foundAt", std::int64_t{0}))};
        d.reason = item.value("reason", std::string());
        damaged.push_back(std::move(d));
    }
    return damaged;
}

}  // namespace Fenwold
