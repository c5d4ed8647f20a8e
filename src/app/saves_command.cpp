#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>

#include "app/commands.h"
#include "app/saves_check.h"
#include "app/terminal_text.h"
#include "engine/data_folder.h"
#include "engine/data_folder_lock.h"
#include "engine/input_file.h"
#include "platform/desktop/sqlite_preference_store.h"
#include "save/saves_archive.h"

namespace {

using namespace Fenwold;

// An export of the game's records takes some kilobytes; a file far larger is no export.
constexpr std::size_t MaxSavesFileBytes = 64u << 20;

// Everything printed may hold a save id or text from a file: no control byte reaches the
// terminal.
int Fail(const std::string& message) {
    std::cerr << "sudoku saves: " << Fenwold::Sudoku::TerminalSafe(message) << '\n';
    return 1;
}

int Usage(const std::string& message) {
    std::cerr << "sudoku saves: " << Fenwold::Sudoku::TerminalSafe(message) << '\n';
    PrintUsage();
    return 2;
}

// The store to read from. A folder without a store reads as empty and is left uncreated,
// so looking never leaves files behind.
Outcome<std::unique_ptr<PreferenceStore>> OpenForReading(const std::filesystem::path& folder) {
    if (!std::filesystem::exists(folder / SqlitePreferenceStore::FileName))
        return std::unique_ptr<PreferenceStore>(std::make_unique<MemoryPreferenceStore>());
    auto store = SqlitePreferenceStore::Open(folder, {.checkWritable = false});
    if (!store) return Failure{store.Reason()};
    return std::unique_ptr<PreferenceStore>(std::move(*store));
}

int Show(const std::filesystem::path& folder, bool damaged) {
    const auto store = OpenForReading(folder);
    if (!store) return Fail(store.Reason());
    const Outcome<std::string> listing = damaged ? ListDamaged(**store) : ListSaves(**store);
    if (!listing) return Fail(listing.Reason());
    std::cout << Fenwold::Sudoku::TerminalSafe(*listing, /*keepLayout=*/true);
    return 0;
}

int Export(const std::filesystem::path& folder, const std::string& file, bool damaged) {
    const auto store = OpenForReading(folder);
    if (!store) return Fail(store.Reason());
    const Outcome<std::string> text = ExportSaves(**store, damaged);
    if (!text) return Fail(text.Reason());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << *text;
    out.close();
    if (!out) return Fail("cannot write " + file);
    return 0;
}

// The game's own lock, held while the store is written: a running game would write its
// state over whatever is written now, and a game started meanwhile runs without saving.
// The refusal when the game holds it or the lock cannot be taken.
Outcome<std::unique_ptr<DataFolderLock>> LockForWriting(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    Outcome<std::unique_ptr<DataFolderLock>> lock = DataFolderLock::Take(folder);
    if (!lock)
        // Without the lock a game started meanwhile could write over the import.
        return Failure{lock.Reason() + "; nothing was changed"};
    if (!*lock)
        return Failure{"the game is running on the data folder " + folder.string() +
                       "; close it first; nothing was changed"};
    return lock;
}

// Ids of plain text only, so no id ever stored can move a terminal's cursor; then what the
// game would load.
Outcome<void> CheckImportedSaves(const std::vector<StoredEntry>& entries) {
    for (const auto& [id, text] : entries)
        if (!Fenwold::Sudoku::IsPlainSaveId(id))
            return Failure{"the save id \"" + id + "\" is not plain printable text of at most " +
                           std::to_string(Fenwold::Sudoku::MaxSaveIdLength) + " characters"};
    return Fenwold::Sudoku::CheckSavesLoad(entries);
}

int Import(const std::filesystem::path& folder, const std::string& file) {
    const Outcome<std::string> text = ReadInputFile(file, MaxSavesFileBytes);
    if (!text) return Fail("cannot read " + file + ": " + text.Reason());
    const Outcome<std::unique_ptr<DataFolderLock>> lock = LockForWriting(folder);
    if (!lock) return Fail(lock.Reason());
    const auto store = SqlitePreferenceStore::Open(folder);
    if (!store) return Fail(store.Reason());
    if (const Outcome<void> imported = ImportSaves(**store, *text, CheckImportedSaves); !imported)
        return Fail(file + ": " + imported.Reason() + "; nothing was changed");
    return 0;
}

}  // namespace

int RunSavesCommand(const CommandArgs& args) {
    std::vector<std::string> words;
    std::optional<std::filesystem::path> dataDir;
    bool damaged = false;  // the texts kept aside as damaged
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--damaged") {
            damaged = true;
        } else if (args[i] == "--data-dir") {
            if (i + 1 == args.size()) return Usage("--data-dir needs a folder");
            dataDir = args[++i];
        } else if (args[i].starts_with("--")) {
            return Usage("unknown option " + args[i]);
        } else {
            words.push_back(args[i]);
        }
    }
    if (words.empty()) return Usage("show, export or import?");
    const std::filesystem::path folder = dataDir ? *dataDir : DefaultDataFolder();
    if (folder.empty()) return Fail("no data folder is known; give one with --data-dir");

    const std::string& action = words[0];
    if (action == "show" && words.size() == 1) return Show(folder, damaged);
    if (action == "export" && words.size() == 2) return Export(folder, words[1], damaged);
    if (action == "import" && words.size() == 2 && !damaged) return Import(folder, words[1]);
    return Usage("unexpected arguments for " + words[0]);
}
