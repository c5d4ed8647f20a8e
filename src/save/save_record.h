#pragma once
// The save record: an ordered map of plain values that every savable component hands to the
// save manager. Entries keep the order in which their keys were first inserted, which is
// also their order in the stored text.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Fenwold {

class SaveValue;
using SaveList = std::vector<SaveValue>;

class SaveRecord {
public:
    using Entry = std::pair<std::string, SaveValue>;

    // Replaces the value of an existing key in place, else appends the key.
    SaveRecord& Set(std::string key, SaveValue value);
    const SaveValue* Find(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key) != nullptr; }

    const std::vector<Entry>& Entries() const { return entries; }
    // Defined below SaveValue: counting entries needs their size.
    size_t Size() const;
    bool Empty() const;

    bool operator==(const SaveRecord& other) const;

private:
    std::vector<Entry> entries;
};

// One value of a record. A default-constructed value is "missing", which cannot be written.
class SaveValue {
public:
    using Storage =
        std::variant<std::monostate, std::int32_t, float, bool, std::string, SaveList, SaveRecord>;

    SaveValue() = default;
    SaveValue(std::int32_t v) : value(v) {}
    SaveValue(float v) : value(v) {}
    SaveValue(bool v) : value(v) {}
    SaveValue(std::string v) : value(std::move(v)) {}
    SaveValue(const char* v) : value(std::string(v)) {}
    SaveValue(SaveList v) : value(std::move(v)) {}
    SaveValue(SaveRecord v) : value(std::move(v)) {}

    bool IsMissing() const { return std::holds_alternative<std::monostate>(value); }
    template <class T>
    bool Is() const {
        return std::holds_alternative<T>(value);
    }
    template <class T>
    const T& Get() const {
        return std::get<T>(value);
    }
    template <class T>
    const T* TryGet() const {
        return std::get_if<T>(&value);
    }
    const Storage& Raw() const { return value; }

    bool operator==(const SaveValue& other) const { return value == other.value; }

private:
    Storage value;
};

inline SaveRecord& SaveRecord::Set(std::string key, SaveValue v) {
    for (auto& entry : entries) {
        if (entry.first == key) {
            entry.second = std::move(v);
            return *this;
        }
    }
    entries.emplace_back(std::move(key), std::move(v));
    return *this;
}

inline const SaveValue* SaveRecord::Find(std::string_view key) const {
    for (const auto& entry : entries)
        if (entry.first == key) return &entry.second;
    return nullptr;
}

inline size_t SaveRecord::Size() const { return entries.size(); }
inline bool SaveRecord::Empty() const { return entries.empty(); }

inline bool SaveRecord::operator==(const SaveRecord& other) const {
    return entries == other.entries;
}

// Helpers for building lists of whole numbers, the most common shape.
SaveList ToSaveList(const std::vector<int>& numbers);

}  // namespace Fenwold
