#pragma once
// The game's key-value store of strings on a browser's storage, every key under a prefix
// of ours, with the same transactions and damaged-text keeping as the desktop's store.
//
// Two tabs of the game share one storage. The newest tab takes the saves over: opening the
// game claims them for its tab, and a tab whose claim was taken refuses every later write
// (reads still work), says so once, and tells the page through OnSavesTakenOver. So an
// older tab can never write over what the newer one saved, and reloading it makes it the
// newest again.

#include <functional>
#include <optional>
#include <string>

#include "engine/preference_store.h"
#include "platform/web/storage_area.h"

namespace Fenwold {

class BrowserStore final : public PreferenceStore {
public:
    // prefix starts every key of ours ("fenwold-sudoku/"); tabId names this tab uniquely.
    BrowserStore(StorageArea& area, std::string prefix, std::string tabId);

    // Claims the saves for this tab (the newest tab plays).
    void Claim();
    // False once another tab has claimed the saves.
    bool OwnsSaves() const;
    // Called once, at the first write refused because another tab claimed the saves.
    std::function<void()> OnSavesTakenOver;

    Outcome<std::optional<std::string>> Get(const std::string& key) const override;
    Outcome<std::vector<StoredEntry>> GetAll() const override;
    Outcome<void> SetMany(const std::vector<StoredEntry>& entries) override;
    Outcome<void> ReplaceAll(const std::vector<StoredEntry>& entries) override;
    Outcome<void> KeepDamaged(const std::string& key, const std::string& text, UtcTime foundAt,
                              const std::string& reason) override;
    // A list of damaged texts that cannot be read (in whole or in part) is not in the way:
    // the next KeepDamaged keeps what cannot be read as a damaged text of its own. A text
    // is kept to 64 KiB at most, cut with its length noted.
    Outcome<std::vector<DamagedText>> GetDamaged() const override;
    StoreTroubles Troubles() const override { return trouble; }

    // The storage keys this store uses.
    std::string ValueKey(const std::string& key) const { return prefix + "save/" + key; }
    std::string OwnerKey() const { return prefix + "tab"; }
    std::string DamagedKey() const { return prefix + "damaged"; }

private:
    struct DamagedList {
        std::vector<DamagedText> texts;         // the entries that read
        std::optional<std::string> unreadable;  // what did not, as text
    };
    DamagedList ReadDamaged() const;
    Outcome<void> CheckOwner();
    // Writes every pair (a missing value removes the key), or none: a failure puts back
    // what was there and says why.
    Outcome<void> WriteAll(
        const std::vector<std::pair<std::string, std::optional<std::string>>>& writes);

    StorageArea& area;
    std::string prefix;
    std::string tabId;
    bool saidTakenOver = false;
    bool saidFull = false;
    StoreTroubles trouble;
};

}  // namespace Fenwold
