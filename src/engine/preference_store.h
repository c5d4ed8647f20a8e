#pragma once
// The persistent key-value store of strings where the game keeps its save texts, one per
// save id, and where a damaged text is set aside before anything can replace it. The real
// store is SqlitePreferenceStore (platform/desktop) or BrowserStore (platform/web);
// MemoryPreferenceStore stands in for them in tests. Registered on the scene as a service
// (Scene::SetService<PreferenceStore>). A failed operation answers why, never throws.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/clock.h"
#include "engine/outcome.h"

namespace Fenwold {

using StoredEntry = std::pair<std::string, std::string>;  // key, value

struct DamagedText {
    std::string key;
    std::string text;
    UtcTime foundAt{};   // whole seconds
    std::string reason;  // why it was kept aside; empty for texts kept before reasons were

    bool operator==(const DamagedText&) const = default;
};

// What keeps a store from saving while the game runs, for the player's notice. A full or
// read-only storage is tried again (and saves once it can); Stopped is for the rest of the
// run (a stored text could not be read or kept aside, so saving could lose it).
enum class StoreTrouble { None, Full, ReadOnly, Stopped };

// The store's trouble now, and every kind it met this run: a nearly full disk lets a save
// through between refusals, and the player is still told of them.
class StoreTroubles {
public:
    void Set(StoreTrouble trouble) {
        now = trouble;
        met[static_cast<size_t>(trouble)] = true;
    }
    StoreTrouble Now() const { return now; }
    bool Met(StoreTrouble trouble) const { return met[static_cast<size_t>(trouble)]; }

private:
    StoreTrouble now = StoreTrouble::None;
    std::array<bool, 4> met{};
};

class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    // The trouble of the last write (None once one is stored), or Stopped after a failed
    // read or keeping aside.
    virtual StoreTroubles Troubles() const { return {}; }

    // Reading. Every operation fails with the reason when the storage fails.
    virtual Outcome<std::optional<std::string>> Get(
        const std::string& key) const = 0;                         // none: absent
    virtual Outcome<std::vector<StoredEntry>> GetAll() const = 0;  // in key order

    // Writing, each call one transaction: when it succeeds every entry is stored, and when it
    // fails nothing is.
    virtual Outcome<void> SetMany(const std::vector<StoredEntry>& entries) = 0;
    // Removes every key that is not among the entries.
    virtual Outcome<void> ReplaceAll(const std::vector<StoredEntry>& entries) = 0;

    // Damaged texts, kept apart from the values. Keeping the same key and text a second time
    // adds nothing, so a damage found at every start is kept once.
    virtual Outcome<void> KeepDamaged(const std::string& key, const std::string& text,
                                      UtcTime foundAt, const std::string& reason) = 0;
    virtual Outcome<std::vector<DamagedText>> GetDamaged() const = 0;  // oldest first
};

// Why the game runs without a store, registered on the scene in the store's place so the
// player can be told that what is saved on disk is safe.
struct PreferenceStoreUnavailable {
    bool inUseByAnotherCopy = false;  // another copy of the game holds the data folder
};

// The store in memory, with a switch that makes every write fail.
class MemoryPreferenceStore final : public PreferenceStore {
public:
    std::map<std::string, std::string> values;
    std::vector<DamagedText> damaged;
    std::string failWrites;  // not empty: writes fail with this reason and change nothing
    std::string failReads;   // not empty: reads fail with this reason
    int transactions = 0;    // write transactions that succeeded
    int refusedWrites = 0;   // writes that failWrites refused
    StoreTroubles troubles;  // what Troubles() answers

    StoreTroubles Troubles() const override { return troubles; }

    Outcome<std::optional<std::string>> Get(const std::string& key) const override {
        if (!failReads.empty()) return Failure{failReads};
        auto it = values.find(key);
        if (it == values.end()) return std::optional<std::string>();
        return std::optional<std::string>(it->second);
    }
    Outcome<std::vector<StoredEntry>> GetAll() const override {
        if (!failReads.empty()) return Failure{failReads};
        return std::vector<StoredEntry>(values.begin(), values.end());
    }

    Outcome<void> SetMany(const std::vector<StoredEntry>& entries) override {
        if (Outcome<void> writable = CheckWritable(); !writable) return writable;
        for (const auto& [key, value] : entries) values[key] = value;
        ++transactions;
        return Done();
    }
    Outcome<void> ReplaceAll(const std::vector<StoredEntry>& entries) override {
        if (Outcome<void> writable = CheckWritable(); !writable) return writable;
        values = {entries.begin(), entries.end()};
        ++transactions;
        return Done();
    }
    Outcome<void> KeepDamaged(const std::string& key, const std::string& text, UtcTime foundAt,
                              const std::string& reason) override {
        if (Outcome<void> writable = CheckWritable(); !writable) return writable;
        for (const DamagedText& d : damaged)
            if (d.key == key && d.text == text) return Done();
        damaged.push_back({key, text, std::chrono::floor<std::chrono::seconds>(foundAt), reason});
        ++transactions;
        return Done();
    }
    Outcome<std::vector<DamagedText>> GetDamaged() const override { return damaged; }

private:
    Outcome<void> CheckWritable() {
        if (failWrites.empty()) return Done();
        ++refusedWrites;
        return Failure{failWrites};
    }
};

}  // namespace Fenwold
