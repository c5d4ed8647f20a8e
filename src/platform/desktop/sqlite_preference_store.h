#pragma once
// The preference store on disk: one SQLite file, prefs.sqlite3, in a data folder given by
// the caller (the game passes DefaultDataFolder(); tests pass a temporary one). WAL journal
// with synchronous NORMAL: a committed write survives the process being killed at any
// moment; a power cut may lose the last few commits, whole, never part of one.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/preference_store.h"

namespace Fenwold {

class SqlitePreferenceStore final : public PreferenceStore {
public:
    static constexpr const char* FileName = "prefs.sqlite3";
    // In the header of every store (PRAGMA application_id): "Fenw".
    static constexpr std::uint32_t ApplicationId = 0x46656E77;

    struct Options {
        int busyTimeoutMs = 2000;  // how long a write waits for another program's lock
        // Try a write at opening and refuse a store that cannot be written. Tools that only
        // read (`sudoku saves show`) do without, so a store on a read-only medium still shows.
        bool checkWritable = true;
    };
    // The game's own wait: a frame never stands still for more than this, and a refused save
    // is tried again later (SaveManager::RetryAfter). Tools keep the long default.
    static constexpr int GameBusyTimeoutMs = 4;

    // Opens folder/prefs.sqlite3, creating the folder and the file when they are missing.
    // Fails, with the reason, when the folder cannot be written, the file is not a database
    // or cannot be written; an existing file is never altered then. A write-ahead
    // log beside it that another database wrote is moved aside first, not replayed. The log
    // is kept small: checkpointed once it outgrows the database, cut back after that and
    // emptied at closing, so a small disk holds the store.
    static Outcome<std::unique_ptr<SqlitePreferenceStore>> Open(
        const std::filesystem::path& folder);
    static Outcome<std::unique_ptr<SqlitePreferenceStore>> Open(const std::filesystem::path& folder,
                                                                Options options);
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    const std::filesystem::path& FilePath() const;

    StoreTroubles Troubles() const override;

    Outcome<std::optional<std::string>> Get(const std::string& key) const override;
    Outcome<std::vector<StoredEntry>> GetAll() const override;
    Outcome<void> SetMany(const std::vector<StoredEntry>& entries) override;
    Outcome<void> ReplaceAll(const std::vector<StoredEntry>& entries) override;
    Outcome<void> KeepDamaged(const std::string& key, const std::string& text, UtcTime foundAt,
                              const std::string& reason) override;
    Outcome<std::vector<DamagedText>> GetDamaged() const override;

private:
    struct Connection;
    explicit SqlitePreferenceStore(std::unique_ptr<Connection> connection);

    std::unique_ptr<Connection> db;
};

// The game's store in folder, for Scene::SetService<PreferenceStore>: the short busy wait,
// and the folder's DataFolderLock held as long as the store lives, so a second copy of the
// game on the same folder neither loads nor overwrites what the first one plays. A lock that
// cannot be taken for any reason (another copy, a folder in its place, a file this user may
// not open) opens no store either. When the
// store cannot be opened the reason is logged and store is null: the game then runs
// without saving, and the front end registers the PreferenceStoreUnavailable in its place.
struct GamePreferenceStore {
    std::shared_ptr<PreferenceStore> store;
    PreferenceStoreUnavailable unavailable;  // why store is null
};
GamePreferenceStore OpenGameStore(const std::filesystem::path& folder);
// The store alone.
std::shared_ptr<PreferenceStore> OpenGamePreferenceStore(const std::filesystem::path& folder);

}  // namespace Fenwold
