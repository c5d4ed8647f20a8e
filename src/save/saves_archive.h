#pragma once
// What the `sudoku saves` tool does with a preference store: list the stored texts, write
// them all into one JSON file, and put such a file back.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/outcome.h"
#include "engine/preference_store.h"

namespace Fenwold {

// Every save id with its stored text, one "id<TAB>text" line each, in id order; the
// store's reason when it cannot be read.
Outcome<std::string> ListSaves(const PreferenceStore& store);

// The texts kept aside as damaged, oldest first, one line each for support to look at:
// "save id<TAB>found at (UTC)<TAB>why<TAB>its first bytes", the bytes escaped so that any
// text shows on one line, with its whole length when it is longer; the store's reason when
// it cannot be read.
Outcome<std::string> ListDamaged(const PreferenceStore& store);

// The member of an export file that holds the damaged texts; no save id is named so.
inline constexpr const char* kDamagedTextsMember = "damaged_texts";

// One JSON object from save id to stored text. The texts are JSON strings in it, so a text
// survives whatever it holds (bytes that are not UTF-8 become U+FFFD). With withDamaged,
// the texts kept aside go along whole under kDamagedTextsMember, a list of objects with
// "save_id", "found_at", "reason" and "text", so a damaged save can be mended by hand.
// The store's reason when it cannot be read.
Outcome<std::string> ExportSaves(const PreferenceStore& store, bool withDamaged = false);

// Whether the game would load every record of a file: a failure names the save id and the
// reason of the first that it would not. The save layer cannot load records itself; the
// caller that knows the game supplies this.
using SavesCheck = std::function<Outcome<void>(const std::vector<StoredEntry>& entries)>;

// Checks that fileText is such an object (a list of damaged texts in it is passed over: the
// store's own stay as they are), that every text in it is a non-empty JSON text
// nesting no deeper than a record can, and that check (when given) accepts the records, then
// replaces all stored texts by these in one transaction. Otherwise fails with the reason,
// and the store is unchanged.
Outcome<void> ImportSaves(PreferenceStore& store, std::string_view fileText,
                          const SavesCheck& check = {});

}  // namespace Fenwold
