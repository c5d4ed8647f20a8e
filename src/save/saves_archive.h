#pragma once
// What the `sudoku saves` tool does with a preference store: list the stored texts, write
// them all into one JSON file, and put such a file back.

#include <string>
#include <string_view>

#include "engine/preference_store.h"

namespace Fenwold {

// Every save id with its stored text, one "id<TAB>text" line each, in id order.
// Throws PreferenceStoreError when the store cannot be read.
std::string ListSaves(const PreferenceStore& store);

// One JSON object from save id to stored text. The texts are JSON strings in it, so a text
// survives whatever it holds (bytes that are not UTF-8 become U+FFFD).
// Throws PreferenceStoreError when the store cannot be read.
std::string ExportSaves(const PreferenceStore& store);

// Checks that fileText is such an object and that every text in it is a non-empty JSON
// text, then replaces all stored texts by these in one transaction. Otherwise answers
// false with the reason, and the store is unchanged.
bool ImportSaves(PreferenceStore& store, std::string_view fileText, std::string& error);

}  // namespace Fenwold
