#pragma once
// The persistent key-value store of strings where the game keeps its save texts, one per
// save id, and where a damaged text is set aside before anything can replace it. The real
// store is SqlitePreferenceStore; MemoryPreferenceStore stands in for it in tests.
// Registered on the scene as a service (Scene::SetService<PreferenceStore>).

#include <array>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/clock.h"

namespace Fenwold {

// A store operation that failed; a failed write has changed nothing.
class PreferenceStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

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

    // Reading. Every operation throws PreferenceStoreError when the storage fails.
    virtual std::optional<std::string> Get(const std::string& key) const = 0;  // none: absent
    virtual std::vector<StoredEntry> GetAll() const = 0;                       // in key order

    // Writing, each call one transaction: when it returns every entry is stored, and when it
    // throws nothing is.
    virtual void SetMany(const std::vector<StoredEntry>& entries) = 0;
    // Removes every key that is not among the entries.
    virtual void ReplaceAll(const std::vector<StoredEntry>& entries) = 0;

    // Damaged texts, kept apart from the values. Keeping the same key and text a second time
    // adds nothing, so a damage found at every start is kept once.
    virtual void KeepDamaged(const std::string& key, const std::string& text, UtcTime foundAt,
                             const std::string& reason) = 0;
    virtual std::vector<DamagedText> GetDamaged() const = 0;  // oldest first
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
    std::string failWrites;  // not empty: writes throw this text and change nothing
    std::string failReads;   // not empty: reads throw this text
    int transactions = 0;    // write transactions that succeeded
    int refusedWrites = 0;   // writes that failWrites refused
    StoreTroubles troubles;  // what Troubles() answers

    StoreTroubles Troubles() const override { return troubles; }

    std::optional<std::string> Get(const std::string& key) const override {
        if (!failReads.empty()) throw PreferenceStoreError(failReads);
        auto it = values.find(key);
        if (it == values.end()) return std::nullopt;
        return it->second;
    }
    std::vector<StoredEntry> GetAll() const override {
        if (!failReads.empty()) throw PreferenceStoreError(failReads);
        return {values.begin(), values.end()};
    }

    void SetMany(const std::vector<StoredEntry>& entries) override {
        CheckWritable();
        for (const auto& [key, value] : entries) values[key] = value;
        ++transactions;
    }
    void ReplaceAll(const std::vector<StoredEntry>& entries) override {
        CheckWritable();
        values = {entries.begin(), entries.end()};
        ++transactions;
    }
    void KeepDamaged(const std::string& key, const std::string& text, UtcTime foundAt,
                     const std::string& reason) override {
        CheckWritable();
        for (const DamagedText& d : damaged)
            if (d.key == key && d.text == text) return;
        damaged.push_back({key, text, std::chrono::floor<std::chrono::seconds>(foundAt), reason});
        ++transactions;
    }
    std::vector<DamagedText> GetDamaged() const override { return damaged; }

private:
    void CheckWritable() {
        if (failWrites.empty()) return;
        ++refusedWrites;
        throw PreferenceStoreError(failWrites);
    }
};

}  // namespace Fenwold
