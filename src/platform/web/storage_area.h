#pragma once
// A browser's string storage as the store sees it: localStorage in the page
// (browser/local_storage_area.cpp), a map with a size limit in tests. Keys and values are
// whole strings; a write that does not fit changes nothing.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Fenwold {

class StorageArea {
public:
    enum class SetResult { Stored, Full, Failed };

    virtual ~StorageArea() = default;
    virtual std::optional<std::string> Get(const std::string& key) const = 0;
    virtual SetResult Set(const std::string& key, const std::string& value) = 0;
    virtual void Remove(const std::string& key) = 0;
    virtual std::vector<std::string> Keys() const = 0;  // every key, in no particular order
};

// The storage in memory; `limit` characters of keys and values in all, as browsers count.
class MemoryStorageArea final : public StorageArea {
public:
    std::map<std::string, std::string> items;
    size_t limit = 5 * 1024 * 1024;
    bool failing = false;  // every write fails (storage switched off, private mode)

    std::optional<std::string> Get(const std::string& key) const override {
        auto it = items.find(key);
        if (it == items.end()) return std::nullopt;
        return it->second;
    }
    SetResult Set(const std::string& key, const std::string& value) override {
        if (failing) return SetResult::Failed;
        size_t used = 0;
        for (const auto& [k, v] : items)
            if (k != key) used += k.size() + v.size();
        if (used + key.size() + value.size() > limit) return SetResult::Full;
        items[key] = value;
        return SetResult::Stored;
    }
    void Remove(const std::string& key) override { items.erase(key); }
    std::vector<std::string> Keys() const override {
        std::vector<std::string> keys;
        for (const auto& [k, v] : items) keys.push_back(k);
        return keys;
    }
};

}  // namespace Fenwold
