/*
 * Checks the text forms of a preference store: a tab-separated listing, and an exported JSON
 * object from save id to save text that import reads back. Each test fills a MemoryPreferenceStore
 * through its public map, calls the function and compares the whole map afterwards, so a partial
 * write would show. Import is held to be all or nothing: a bad file, a refusing check or a failing
 * store each leave the old entries and give a reason through the Outcome.
 */
#include "save/saves_archive.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/preference_store.h"

namespace Fenwold {
namespace {

using Values = std::map<std::string, std::string>;

// Both texts are well-formed JSON, as import demands. The map keeps its ids sorted, which the
// listing and the comparison with the check's entries rely on.
const Values Stored = {{"currency_manager", "{\"amounts\":{\"hints\":4}}"},
                       {"theme_manager", "{\"active_theme_index\":1}"}};

TEST(SavesArchive, ListsOneIdAndTextPerLineInIdOrder) {
    MemoryPreferenceStore store;
    store.values = Stored;
    EXPECT_EQ(ListSaves(store),
              "currency_manager\t{\"amounts\":{\"hints\":4}}\n"
              "theme_manager\t{\"active_theme_index\":1}\n");
    // An empty store gives an empty string, not a lone newline.
    EXPECT_EQ(ListSaves(MemoryPreferenceStore()), "");
}

TEST(SavesArchive, ExportedFileImportsBackExactly) {
    MemoryPreferenceStore from;
    from.values = Stored;
    from.values["odd"] = "\"quoted\" \\ and\nnew line";  // any stored text survives the file
    const std::string file = *ExportSaves(from);
    // The JSON parser undoes exactly one level of escaping, so equality shows that the export
    // escaped the quotes, the backslash and the newline.
    EXPECT_EQ(nlohmann::json::parse(file)["odd"], from.values["odd"]);

    MemoryPreferenceStore into;
    // This id is absent from the file, so the store can equal Stored afterwards only if the import
    // removes it.
    into.values = {{"sound_manager", "{}"}};
    from.values.erase("odd");  // a text that is no JSON cannot come back in
    const Outcome<void> imported = ImportSaves(into, *ExportSaves(from));
    ASSERT_TRUE(imported) << imported.Reason();
    EXPECT_EQ(into.values, Stored);  // replaced, not merged
    // Dropping the old entry and writing the two new ones share one transaction.
    EXPECT_EQ(into.transactions, 1);
}

TEST(SavesArchive, BadFileIsRefusedWithItsReasonAndChangesNothing) {
    // Each row fails for a different reason, from the file's syntax down to an empty id. The fifth
    // row pairs a good entry with a broken one: a single bad text must refuse the whole file.
    const struct {
        const char* file;
        const char* reason;
    } cases[] = {
        {"{\"game_manager\":", "the file is not well-formed JSON"},
        {"[\"game_manager\"]", "the file must hold one JSON object from save id to save text"},
        {"{\"game_manager\":{\"a\":1}}", "the save text of game_manager is not a JSON string"},
        {"{\"game_manager\":\"\"}", "the save text of game_manager is empty"},
        {"{\"theme_manager\":\"{}\",\"game_manager\":\"{\\\"a\\\":\"}",
         "the save text of game_manager does not parse: the text is not well-formed JSON"},
        {"{\"\":\"{}\"}", "a save id is empty"},
    };
    // Balanced brackets are well-formed JSON, so depth is the only ground for refusal: 10000
    // levels against the limit of 32. The two cases put them inside a save text and directly in
    // the file, as each is parsed separately.
    const std::string deep = std::string(10000, '[') + std::string(10000, ']');
    const std::pair<std::string, std::string> deepCases[] = {
        {"{\"game_manager\":\"" + deep + "\"}",
         "the save text of game_manager does not parse: the text nests deeper than 32 levels"},
        {"{\"game_manager\":" + deep + "}", "the file nests deeper than 32 levels"},
    };
    for (const auto& [file, reason] : deepCases) {
        MemoryPreferenceStore store;
        store.values = Stored;
        const Outcome<void> imported = ImportSaves(store, file);
        EXPECT_FALSE(imported);
        EXPECT_EQ(imported.Reason(), reason);
        EXPECT_EQ(store.values, Stored);
    }
    for (const auto& c : cases) {
        MemoryPreferenceStore store;
        store.values = Stored;
        const Outcome<void> imported = ImportSaves(store, c.file);
        EXPECT_FALSE(imported) << c.file;
        EXPECT_EQ(imported.Reason(), c.reason);
        EXPECT_EQ(store.values, Stored) << c.file;
    }
    MemoryPreferenceStore failing;
    failing.values = Stored;
    failing.failWrites = "database is locked";
    // The file itself is valid here, so the failure comes from the store, and its own message must
    // reach the caller unchanged.
    const Outcome<void> imported = ImportSaves(failing, "{\"game_manager\":\"{}\"}");
    EXPECT_FALSE(imported);
    EXPECT_EQ(imported.Reason(), "database is locked");
    EXPECT_EQ(failing.values, Stored);
}

TEST(SavesArchive, AFileWhoseRecordsTheCheckRefusesChangesNothing) {
    std::vector<StoredEntry> checked;
    const SavesCheck refuse = [&](const std::vector<StoredEntry>& entries) -> Outcome<void> {
        checked = entries;
        return Failure{"the save text of theme_manager would not load: no such theme"};
    };
    MemoryPreferenceStore from;
    from.values = Stored;
    MemoryPreferenceStore store;
    store.values = {{"sound_manager", "{}"}};
    const Outcome<void> refused = ImportSaves(store, *ExportSaves(from), refuse);
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.Reason(), "the save text of theme_manager would not load: no such theme");
    EXPECT_EQ(checked, (std::vector<StoredEntry>(Stored.begin(), Stored.end())));
    EXPECT_EQ(store.values, (Values{{"sound_manager", "{}"}}));
    // No transaction was even opened, so the check runs before the store is touched.
    EXPECT_EQ(store.transactions, 0);

    // The same file and store pass once the check agrees, which pins the refusal above on the
    // check alone.
    const SavesCheck accept = [](const std::vector<StoredEntry>&) { return Done(); };
    const Outcome<void> accepted = ImportSaves(store, *ExportSaves(from), accept);
    ASSERT_TRUE(accepted) << accepted.Reason();
    EXPECT_EQ(store.values, Stored);
}

}  // namespace
}  // namespace Fenwold
