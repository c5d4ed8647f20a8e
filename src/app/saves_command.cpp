#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>

#include "app/commands.h"
#include "app/saves_check.h"
#include "engine/data_folder.h"
#include "engine/sqlite_preference_store.h"
#include "save/saves_archive.h"

namespace {

using namespace Fenwold;

int Fail(const std::string& message) {
    std::cerr << "sudoku saves: " << message << '\n';
    return 1;
}

int Usage(const std::string& message) {
    std::cerr << "sudoku saves: " << message << '\n';
    PrintUsage();
    return 2;
}

// The store to read from. A folder without a store reads as empty and is left uncreated,
// so looking never leaves files behind.
std::unique_ptr<PreferenceStore> OpenForReading(const std::filesystem::path& folder,
                                                std::string& error) {
    if (!std::filesystem::exists(folder / SqlitePreferenceStore::FileName))
        return std::make_unique<MemoryPreferenceStore>();
    return SqlitePreferenceStore::Open(folder, error);
}

int Show(const std::filesystem::path& folder) {
    std::string error;
    auto store = OpenForReading(folder, error);
    if (!store) return Fail(error);
    std::cout << ListSaves(*store);
    return 0;
}

int Export(const std::filesystem::path& folder, const std::string& file) {
    std::string error;
    auto store = OpenForReading(folder, error);
    if (!store) return Fail(error);
    const std::string text = ExportSaves(*store);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) return Fail("cannot write " + file);
    return 0;
}

int Import(const std::filesystem::path& folder, const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return Fail("cannot read " + file);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    std::string error;
    auto store = SqlitePreferenceStore::Open(folder, error);
    if (!store) return Fail(error);
    if (const Outcome<void> imported = ImportSaves(*store, text, Fenwold::Sudoku::CheckSavesLoad);
        !imported)
        return Fail(file + ": " + imported.Reason() + "; nothing was changed");
    return 0;
}

}  // namespace

int RunSavesCommand(const CommandArgs& args) {
    std::vector<std::string> words;
    std::optional<std::filesystem::path> dataDir;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--data-dir") {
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

    try {
        const std::string& action = words[0];
        if (action == "show" && words.size() == 1) return Show(folder);
        if (action == "export" && words.size() == 2) return Export(folder, words[1]);
        if (action == "import" && words.size() == 2) return Import(folder, words[1]);
    } catch (const PreferenceStoreError& e) {
        return Fail(e.what());
    }
    return Usage("unexpected arguments for " + words[0]);
}
