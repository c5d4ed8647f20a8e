/*
 * Keeps the game's saves, the owning tab's identity and a list of damaged texts as separate keys
 * in one storage area. SetMany, ReplaceAll and KeepDamaged turn their work into a list of raw
 * storage keys and hand it to WriteAll, which checks ownership first and undoes everything if one
 * write fails. Reads skip the ownership check. Trouble that the player should know of is recorded
 * in a shared state that WriteAll and KeepDamaged update.
 */
#include "platform/web/browser_store.h"

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>

#include "engine/log.h"

namespace Fenwold {

// The storage is kept by reference and must outlive the store.
BrowserStore::BrowserStore(StorageArea& storage, std::string keyPrefix, std::string tab)
    : area(storage), prefix(std::move(keyPrefix)), tabId(std::move(tab)) {}

void BrowserStore::Claim() {
    if (area.Set(OwnerKey(), tabId) != StorageArea::SetResult::Stored)
        Log::Warning(
            "[Store] This tab could not claim the saves; another tab of the game "
            "may still write over them");
    // A new claim rearms the report, so losing the saves again is announced again.
    saidTakenOver = false;
}

bool BrowserStore::OwnsSaves() const {
    // The owner is read from storage on each call and not remembered, so another tab's claim is
    // seen at the very next write.
    const auto owner = area.Get(OwnerKey());
    // No claim at all (storage cleared by the user): nobody else owns the saves either.
    return !owner || *owner == tabId;
}

// Logs and calls OnSavesTakenOver only the first time after a claim, but returns the failure on
// each refused write.
Outcome<void> BrowserStore::CheckOwner() {
    if (OwnsSaves()) return Done();
    if (!saidTakenOver) {
        saidTakenOver = true;
        Log::Warning(
            "[Store] The game was opened in another tab, which keeps the saves now; "
            "this tab no longer saves");
        if (OnSavesTakenOver) OnSavesTakenOver();
    }
    return Failure{"another tab of the game keeps the saves now"};
}

Outcome<std::optional<std::string>> BrowserStore::Get(const std::string& key) const {
    return area.Get(ValueKey(key));
}

Outcome<std::vector<StoredEntry>> BrowserStore::GetAll() const {
    // ValueKey("") is the prefix plus "save/", which leaves the owner and damaged keys out of the
    // result.
    const std::string valuePrefix = ValueKey("");
    std::vector<StoredEntry> entries;
    for (const std::string& k : area.Keys()) {
        if (!k.starts_with(valuePrefix)) continue;
        // A key that has gone since Keys() listed it is skipped. The prefix is cut off again, so
        // callers see the names they saved under.
        if (auto value = area.Get(k)) entries.emplace_back(k.substr(valuePrefix.size()), *value);
    }
    // Sorting by key makes the result independent of the order in which the storage lists its
    // keys.
    std::sort(entries.begin(), entries.end());
    return entries;
}

// Keys here are full storage keys; callers add the prefix themselves. The writes are applied in
// order.
Outcome<void> BrowserStore::WriteAll(
    const std::vector<std::pair<std::string, std::optional<std::string>>>& writes) {
    if (Outcome<void> owner = CheckOwner(); !owner) return owner;
    std::vector<std::pair<std::string, std::optional<std::string>>> before;
    for (const auto& [key, value] : writes) {
        // The old value is noted before the key is touched, so the undo also covers the write that
        // failed. If a key comes twice, the second note holds the first write's value, and undoing
        // in reverse still ends at the original.
        before.emplace_back(key, area.Get(key));
        if (!value) {
            area.Remove(key);
            continue;
        }
        const StorageArea::SetResult result = area.Set(key, *value);
        if (result == StorageArea::SetResult::Stored) continue;
        // Undo in reverse: every earlier value fitted before, so it fits again.
        for (auto it = before.rbegin(); it != before.rend(); ++it) {
            // A key that did not exist before is removed again, not left with an empty value.
            if (it->second)
                area.Set(it->first, *it->second);
            else
                area.Remove(it->first);
        }
        if (result == StorageArea::SetResult::Full) {
            trouble.Set(StoreTrouble::Full);
            // A full storage is logged once; the flag clears at the next write that succeeds, so a
            // later shortage is logged anew.
            if (!saidFull) {
                saidFull = true;
                Log::Error(
                    "[Store] The browser's storage for this site is full; the game goes "
                    "on, and saves again once there is room");
            }
            return Failure{"the browser's storage is full"};
        }
        return Failure{"the browser refused to store \"" + key + "\""};
    }
    saidFull = false;
    // Success clears an earlier Full, but leaves Stopped standing, since room for one write does
    // not undo a damaged text that could not be kept.
    if (trouble.Now() != StoreTrouble::Stopped) trouble.Set(StoreTrouble::None);
    return Done();
}

// Saved keys not named in entries stay as they are.
Outcome<void> BrowserStore::SetMany(const std::vector<StoredEntry>& entries) {
    std::vector<std::pair<std::string, std::optional<std::string>>> writes;
    for (const auto& [key, value] : entries) writes.emplace_back(ValueKey(key), value);
    return WriteAll(writes);
}

Outcome<void> BrowserStore::ReplaceAll(const std::vector<StoredEntry>& entries) {
    std::vector<std::pair<std::string, std::optional<std::string>>> writes;
    for (const auto& [key, value] : entries) writes.emplace_back(ValueKey(key), value);
    // Stored keys missing from entries become removals in the same batch, so a failure also brings
    // them back. With a and b stored and b and c given, b and c are written and a is removed.
    const Outcome<std::vector<StoredEntry>> all = GetAll();  // the storage's reads do not fail
    for (const StoredEntry& stored : *all) {
        const bool kept = std::any_of(entries.begin(), entries.end(), [&](const StoredEntry& e) {
            return e.first == stored.first;
        });
        if (!kept) writes.emplace_back(ValueKey(stored.first), std::nullopt);
    }
    return WriteAll(writes);
}

namespace {

// A text kept aside is cut to at most this many bytes (between UTF-8 letters), with its
// length noted: a copy of a huge damaged text would not fit beside it in the quota, and the
// game would stop saving for good.
constexpr std::size_t MaxKeptBytes = 64 * 1024;

std::string Bounded(const std::string& text) {
    if (text.size() <= MaxKeptBytes) return text;
    // Bytes of the form 10xxxxxx continue a UTF-8 letter, so the cut moves back until it stands
    // before a first byte. If a two-byte letter fills bytes 65535 and 65536, the cut moves from
    // 65536 to 65535. The note is added after the cut, so the result can be slightly longer than
    // the limit.
    std::size_t end = MaxKeptBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0u) == 0x80u) --end;
    return text.substr(0, end) + " [cut; " + std::to_string(text.size()) + " bytes in all]";
}

std::int64_t Seconds(UtcTime time) {
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

}  // namespace

// Splits the stored list into entries that read and a text of what did not. A missing list gives
// neither.
BrowserStore::DamagedList BrowserStore::ReadDamaged() const {
    DamagedList read;
    const auto text = area.Get(DamagedKey());
    if (!text) return read;
    const nlohmann::json list = nlohmann::json::parse(*text, nullptr, false);
    // Malformed JSON lands here too, as parsing without exceptions gives a value that is no array;
    // the whole text is then kept as unreadable.
    if (!list.is_array()) {
        read.unreadable = *text;
        return read;
    }
    nlohmann::json unreadable = nlohmann::json::array();
    for (const auto& item : list) {
        // foundAt and reason may be missing and then default to 0 and an empty string, but with
        // the wrong type the entry counts as unreadable, because value() below would throw on it.
        const bool readable = item.is_object() && item.contains("key") && item["key"].is_string() &&
                              item.contains("text") && item["text"].is_string() &&
                              (!item.contains("foundAt") || item["foundAt"].is_number_integer()) &&
                              (!item.contains("reason") || item["reason"].is_string());
        if (!readable) {
            unreadable.push_back(item);
            continue;
        }
        read.texts.push_back({item["key"].get<std::string>(), item["text"].get<std::string>(),
                              UtcTime{std::chrono::seconds(item.value("foundAt", std::int64_t{0}))},
                              item.value("reason", std::string())});
    }
    if (!unreadable.empty())
        read.unreadable = unreadable.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return read;
}

// Reads the whole list, adds to it and writes it back as one value through WriteAll, so it is
// refused like any other write when another tab owns the saves.
Outcome<void> BrowserStore::KeepDamaged(const std::string& key, const std::string& text,
                                        UtcTime foundAt, const std::string& reason) {
    DamagedList read = ReadDamaged();
    std::vector<DamagedText>& damaged = read.texts;
    // The list stores whole seconds, so the time is rounded down to what will be read back.
    const UtcTime found = std::chrono::floor<std::chrono::seconds>(foundAt);
    // Cut before comparing, because the list holds cut texts; a huge text found again would
    // otherwise never match its own entry.
    const std::string kept = Bounded(text);
    bool known = false;
    for (const DamagedText& d : damaged) known = known || (d.key == key && d.text == kept);
    // The same key and text are not added twice, whatever their time or reason. A list with
    // unreadable parts is still rewritten, to repair it.
    if (known && !read.unreadable) return Done();
    // What of the list cannot be read is kept as a damaged text of its own, so the list is
    // sound again and nothing in it is lost.
    if (read.unreadable)
        damaged.push_back({DamagedKey(), Bounded(*read.unreadable), found,
                           "the list of damaged saves could not be read"});
    if (!known) damaged.push_back({key, kept, found, reason});
    nlohmann::json list = nlohmann::json::array();
    for (const DamagedText& d : damaged)
        list.push_back({{"key", d.key},
                        {"text", d.text},
                        {"foundAt", Seconds(d.foundAt)},
                        {"reason", d.reason}});
    // Damaged texts may hold any bytes; they are kept as they were, with invalid UTF-8
    // replaced.
    Outcome<void> written = WriteAll(
        {{DamagedKey(), list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)}});
    // The save manager saves nothing more, so that the damaged text under its key is not
    // overwritten: the player is told.
    if (!written) trouble.Set(StoreTrouble::Stopped);
    return written;
}

// Only reports: the unreadable part is logged and stays in storage until KeepDamaged next rewrites
// the list.
Outcome<std::vector<DamagedText>> BrowserStore::GetDamaged() const {
    DamagedList read = ReadDamaged();
    if (read.unreadable)
        Log::Error(read.texts.empty()
                       ? "[Store] The list of damaged saves is unreadable and is ignored"
                       : "[Store] Some entries of the list of damaged saves are unreadable and "
                         "are ignored");
    // A member of a local is not moved from by itself, so the move spares a copy of the texts.
    return std::move(read.texts);
}

}  // namespace Fenwold
