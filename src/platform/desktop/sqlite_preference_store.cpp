#include "platform/desktop/sqlite_preference_store.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <ctime>
#include <random>
#include <stdexcept>
#include <system_error>
#include <type_traits>

#include "engine/data_folder_lock.h"
#include "engine/log.h"
#include "engine/utc_text.h"
#include "platform/desktop/write_ahead_log.h"

namespace Fenwold {
namespace {

// Every statement is a constant; keys and texts only ever travel as bound parameters.
constexpr const char* SchemaSql =
    "CREATE TABLE IF NOT EXISTS prefs ("
    "  key TEXT PRIMARY KEY NOT NULL,"
    "  value TEXT NOT NULL) WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS damaged_texts ("
    "  id INTEGER PRIMARY KEY,"
    "  save_id TEXT NOT NULL,"
    "  text TEXT NOT NULL,"
    "  found_at TEXT NOT NULL,"  // UTC, "2024-05-01T12:00:00Z"
    "  reason TEXT NOT NULL DEFAULT '');";
// Files made before the reason was kept have no such column; older readers name their
// columns and pass over it.
constexpr const char* HasReasonSql =
    "SELECT 1 FROM pragma_table_info('damaged_texts') WHERE name = 'reason'";
constexpr const char* AddReasonSql =
    "ALTER TABLE damaged_texts ADD COLUMN reason TEXT NOT NULL DEFAULT ''";
constexpr const char* GetSql = "SELECT value FROM prefs WHERE key = ?1";
constexpr const char* GetAllSql = "SELECT key, value FROM prefs ORDER BY key";
constexpr const char* UpsertSql =
    "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
    "ON CONFLICT (key) DO UPDATE SET value = excluded.value";
constexpr const char* DeleteAllSql = "DELETE FROM prefs";
constexpr const char* KeepDamagedSql =
    "INSERT INTO damaged_texts (save_id, text, found_at, reason) SELECT ?1, ?2, ?3, ?4 "
    "WHERE NOT EXISTS (SELECT 1 FROM damaged_texts WHERE save_id = ?1 AND text = ?2)";
constexpr const char* GetDamagedSql =
    "SELECT save_id, text, found_at, reason FROM damaged_texts ORDER BY id";
// A file the column could not be added to (it cannot be written) still lists its texts.
constexpr const char* GetDamagedWithoutReasonSql =
    "SELECT save_id, text, found_at, '' FROM damaged_texts ORDER BY id";
// Run in every write transaction: it writes the first page, so that each commit in the log
// carries the store's stamp (platform/desktop/write_ahead_log.h).
constexpr std::uint32_t ApplicationId = SqlitePreferenceStore::ApplicationId;
constexpr const char* StampSql = "PRAGMA application_id = 1181052535";
static_assert(ApplicationId == 1181052535);
constexpr const char* ReadIdentitySql = "PRAGMA user_version";

// The log is checkpointed into the database once it holds as many pages as the database
// (and at least this many), so the store needs a few times its data on disk, not the 4 MB
// of SQLite's own rule; a checkpoint costs two fsyncs, every few saves of a large game.
constexpr std::int64_t MinLogPages = 16;
// What is left of a log file grown large by one big write (an import) once a checkpoint has
// emptied it. Not lower: cutting the log back after every checkpoint costs the file system
// a journal commit each time (a save took 4 ms instead of 0.3 ms on ext4).
constexpr const char* LogSizeLimitSql = "PRAGMA journal_size_limit = 1048576";

// A failed step inside this file; each of the store's calls turns it into its answer, so
// none leaves the store.
class SqliteFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The answer of one of the store's calls: its value, or the reason a step failed.
template <class Call>
auto Answer(Call call) {
    using T = decltype(call());
    try {
        if constexpr (std::is_void_v<T>) {
            call();
            return Done();
        } else {
            return Outcome<T>(call());
        }
    } catch (const SqliteFailure& failure) {
        return Outcome<T>(Failure{failure.what()});
    }
}

struct StatementDeleter {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

UtcTime ParseUtc(const std::string& text) {
    std::tm parts{};
    if (std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%d", &parts.tm_year, &parts.tm_mon,
                    &parts.tm_mday, &parts.tm_hour, &parts.tm_min, &parts.tm_sec) != 6)
        return {};
    parts.tm_year -= 1900;
    parts.tm_mon -= 1;
    return std::chrono::system_clock::from_time_t(timegm(&parts));
}

std::string ColumnText(sqlite3_stmt* s, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(s, column)))
                : std::string();
}

}  // namespace

struct SqlitePreferenceStore::Connection {
    sqlite3* handle = nullptr;
    std::filesystem::path path;
    std::int64_t pageSize = 4096;
    Statement get, getAll, upsert, deleteAll, keepDamaged, getDamaged, stamp;
    StoreTroubles trouble;

    ~Connection() {
        // Statements first: a connection with live statements does not close.
        get.reset();
        getAll.reset();
        upsert.reset();
        deleteAll.reset();
        keepDamaged.reset();
        getDamaged.reset();
        stamp.reset();
        // The log emptied into the database and cut to nothing: a store closed on a full
        // disk leaves its space free for the next start (the empty file stays, see Open).
        if (handle)
            sqlite3_wal_checkpoint_v2(handle, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr,
                                      nullptr);
        sqlite3_close(handle);
    }

    // After every commit: checkpoint once the log outgrows the database (see MinLogPages).
    static int AfterCommit(void* self, sqlite3* db, const char* name, int logPages) {
        const auto* connection = static_cast<const Connection*>(self);
        std::error_code ec;
        const auto bytes = std::filesystem::file_size(connection->path, ec);
        const std::int64_t databasePages =
            ec ? 0 : static_cast<std::int64_t>(bytes) / connection->pageSize;
        if (logPages >= std::max(MinLogPages, databasePages))
            sqlite3_wal_checkpoint_v2(db, name, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        return SQLITE_OK;
    }

    int ErrorCode() const { return sqlite3_extended_errcode(handle) & 0xFF; }

    // A failed write: a full disk or a read-only store is said to the player.
    void NoteWriteFailure(int code) {
        if (code == SQLITE_FULL) {
            trouble.Set(StoreTrouble::Full);
            // What the log holds goes into the database, and the log gives its space back.
            sqlite3_wal_checkpoint_v2(handle, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr,
                                      nullptr);
        } else if (code == SQLITE_READONLY) {
            trouble.Set(StoreTrouble::ReadOnly);
        }
    }

    [[noreturn]] void Fail(const std::string& what) const {
        throw SqliteFailure(what + " in " + path.string() + ": " + sqlite3_errmsg(handle));
    }

    void Exec(const char* sql, const char* what) const {
        if (sqlite3_exec(handle, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(what);
    }

    Statement Prepare(const char* sql) const {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v3(handle, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr) !=
            SQLITE_OK)
            Fail("preparing a statement failed");
        return Statement(s);
    }

    void Bind(sqlite3_stmt* s, int index, const std::string& text) const {
        if (text.size() > static_cast<size_t>(INT_MAX)) Fail("a text is too long to store");
        if (sqlite3_bind_text(s, index, text.data(), static_cast<int>(text.size()),
                              SQLITE_STATIC) != SQLITE_OK)
            Fail("binding a value failed");
    }

    // Runs a statement that returns no rows.
    void Run(sqlite3_stmt* s, const char* what) const {
        Rows(s, what, [](sqlite3_stmt*) {});
    }

    // Steps through every row, then makes the statement ready for its next use; a failure
    // part-way throws.
    template <class Visit>
    void Rows(sqlite3_stmt* s, const char* what, Visit visit) const {
        struct Reset {
            sqlite3_stmt* s;
            ~Reset() {
                sqlite3_reset(s);
                sqlite3_clear_bindings(s);
            }
        } reset{s};
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(s)) == SQLITE_ROW) visit(s);
        if (rc != SQLITE_DONE) Fail(what);
    }

    template <class Body>
    void InTransaction(Body body) {
        try {
            // IMMEDIATE takes the write lock up front, so a busy store fails before any change.
            Exec("BEGIN IMMEDIATE", "starting a write failed");
        } catch (...) {
            NoteWriteFailure(ErrorCode());
            throw;
        }
        try {
            Run(stamp.get(), "stamping the store failed");
            body();
            Exec("COMMIT", "committing a write failed");
        } catch (...) {
            const int code = ErrorCode();
            sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
            NoteWriteFailure(code);
            throw;
        }
        if (trouble.Now() != StoreTrouble::Stopped) trouble.Set(StoreTrouble::None);
    }

    // A read that fails leaves the save manager unable to save safely for the rest of the run.
    template <class Read>
    auto Reading(Read read) {
        auto answer = Answer(read);
        if (!answer) trouble.Set(StoreTrouble::Stopped);
        return answer;
    }

    // Stamps a new store with an identity of its own, and tries a write, so that a store that
    // cannot be written is refused at the start. A full disk opens (the saves are tried again
    // and the player is told); a store that is read-only does not.
    Outcome<void> Stamp() {
        std::int64_t identity = 0;
        try {
            Statement read = Prepare(ReadIdentitySql);
            Rows(read.get(), "reading the identity failed",
                 [&](sqlite3_stmt* s) { identity = sqlite3_column_int64(s, 0); });
            InTransaction([&] {
                if (identity != 0) return;
                std::random_device random;
                const std::uint32_t made =
                    std::uniform_int_distribution<std::uint32_t>(1, 0x7FFFFFFF)(random);
                // A number of ours, not outside text: PRAGMA takes no bound parameters.
                const std::string sql = "PRAGMA user_version = " + std::to_string(made);
                Exec(sql.c_str(), "stamping the store failed");
            });
        } catch (const SqliteFailure& e) {
            if (trouble.Now() != StoreTrouble::ReadOnly) return Done();
            return Failure{"the preference store " + path.string() +
                           " cannot be written (a read-only folder or file system): " + e.what()};
        }
        return Done();
    }

    void UpsertAll(const std::vector<StoredEntry>& entries) {
        for (const auto& [key, value] : entries) {
            Bind(upsert.get(), 1, key);
            Bind(upsert.get(), 2, value);
            Run(upsert.get(), "storing a value failed");
        }
    }
};

namespace {

// A log that is not this store's own is renamed, never replayed (with the -shm index of it,
// which holds nothing of its own). Fails, with the reason, when it cannot be moved, or when
// the opener only reads: a tool that reads while the game plays leaves the files alone.
Outcome<void> SetForeignLogAside(const std::filesystem::path& file, bool mayMove) {
    std::filesystem::path log = file;
    log += "-wal";
    if (CheckLogOwner(file, log, ApplicationId) != LogOwner::Foreign) return Done();
    if (!mayMove)
        return Failure{"the write-ahead log " + log.string() +
                       " belongs to another database; it is not read (the game moves it aside)"};
    std::error_code ec;
    std::filesystem::path aside = log;
    aside += ".foreign-" + FormatUtc(std::chrono::system_clock::now());
    std::filesystem::rename(log, aside, ec);
    if (ec)
        return Failure{"the write-ahead log " + log.string() +
                       " belongs to another database and cannot be moved aside (" + ec.message() +
                       "); it is not replayed"};
    std::filesystem::path index = file;
    index += "-shm";
    std::filesystem::remove(index, ec);
    Log::Warning("[PreferenceStore] The write-ahead log " + log.string() +
                 " belongs to another database; it is moved aside to " + aside.string() +
                 " and not replayed");
    return Done();
}

}  // namespace

Outcome<std::unique_ptr<SqlitePreferenceStore>> SqlitePreferenceStore::Open(
    const std::filesystem::path& folder) {
    return Open(folder, Options{});
}

Outcome<std::unique_ptr<SqlitePreferenceStore>> SqlitePreferenceStore::Open(
    const std::filesystem::path& folder, Options options) {
    if (folder.empty())
        return Failure{"no data folder is known (neither XDG_DATA_HOME nor HOME is set)"};
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder))
        return Failure{"cannot create the data folder " + folder.string() + ": " +
                       (ec ? ec.message() : std::string("a file of that name is in the way"))};

    const std::filesystem::path file = folder / FileName;
    if (Outcome<void> aside = SetForeignLogAside(file, options.checkWritable); !aside)
        return Failure{aside.Reason()};

    auto connection = std::make_unique<Connection>();
    connection->path = file;
    const int rc = sqlite3_open_v2(connection->path.c_str(), &connection->handle,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    try {
        if (rc != SQLITE_OK) connection->Fail("opening the preference store failed");
        sqlite3_extended_result_codes(connection->handle, 1);
        sqlite3_busy_timeout(connection->handle, options.busyTimeoutMs);
        // The first read of the file: a file that is not a database fails here, unchanged.
        Statement journal = connection->Prepare("PRAGMA journal_mode = WAL");
        std::string mode;
        connection->Rows(journal.get(), "choosing the journal failed",
                         [&](sqlite3_stmt* s) { mode = ColumnText(s, 0); });
        if (mode != "wal")
            return Failure{"the preference store " + connection->path.string() +
                           " cannot use a write-ahead journal (journal mode " + mode + ")"};
        connection->Exec("PRAGMA synchronous = NORMAL", "choosing the sync level failed");
        connection->Exec(LogSizeLimitSql, "limiting the log failed");
        Statement pageSize = connection->Prepare("PRAGMA page_size");
        connection->Rows(pageSize.get(), "reading the page size failed", [&](sqlite3_stmt* s) {
            connection->pageSize = std::max<std::int64_t>(512, sqlite3_column_int64(s, 0));
        });
        // Replaces SQLite's own checkpoint every 1000 pages.
        sqlite3_wal_hook(connection->handle, &Connection::AfterCommit, connection.get());
        // The log (emptied) and its index stay when the store closes: a start on a full disk
        // then still opens the store, which needs the index's 32 KB, and saves once there is
        // room; and a store on a disk turned read-only still reads.
        int persist = 1;
        sqlite3_file_control(connection->handle, "main", SQLITE_FCNTL_PERSIST_WAL, &persist);
        connection->Exec(SchemaSql, "creating the tables failed");
        bool hasReason = false;
        Statement reason = connection->Prepare(HasReasonSql);
        connection->Rows(reason.get(), "reading the tables failed",
                         [&](sqlite3_stmt*) { hasReason = true; });
        // Only an opener that writes adds it, in time for its stamp to be the log's last word
        // (a reading tool writes nothing).
        if (!hasReason && options.checkWritable)
            hasReason = sqlite3_exec(connection->handle, AddReasonSql, nullptr, nullptr, nullptr) ==
                        SQLITE_OK;
        connection->get = connection->Prepare(GetSql);
        connection->getAll = connection->Prepare(GetAllSql);
        connection->upsert = connection->Prepare(UpsertSql);
        connection->deleteAll = connection->Prepare(DeleteAllSql);
        // Without the column nothing can be kept aside: the statement fails when it is used.
        if (hasReason) connection->keepDamaged = connection->Prepare(KeepDamagedSql);
        connection->getDamaged =
            connection->Prepare(hasReason ? GetDamagedSql : GetDamagedWithoutReasonSql);
        connection->stamp = connection->Prepare(StampSql);
    } catch (const SqliteFailure& e) {
        return Failure{std::string("cannot open the preference store: ") + e.what()};
    }
    if (options.checkWritable)
        if (Outcome<void> stamped = connection->Stamp(); !stamped) return Failure{stamped.Reason()};
    return std::unique_ptr<SqlitePreferenceStore>(new SqlitePreferenceStore(std::move(connection)));
}

SqlitePreferenceStore::SqlitePreferenceStore(std::unique_ptr<Connection> connection)
    : db(std::move(connection)) {}

SqlitePreferenceStore::~SqlitePreferenceStore() = default;

const std::filesystem::path& SqlitePreferenceStore::FilePath() const { return db->path; }

StoreTroubles SqlitePreferenceStore::Troubles() const { return db->trouble; }

Outcome<std::optional<std::string>> SqlitePreferenceStore::Get(const std::string& key) const {
    return db->Reading([&] {
        std::optional<std::string> value;
        db->Bind(db->get.get(), 1, key);
        db->Rows(db->get.get(), "reading a value failed",
                 [&](sqlite3_stmt* s) { value = ColumnText(s, 0); });
        return value;
    });
}

Outcome<std::vector<StoredEntry>> SqlitePreferenceStore::GetAll() const {
    return db->Reading([&] {
        std::vector<StoredEntry> entries;
        db->Rows(db->getAll.get(), "reading the values failed", [&](sqlite3_stmt* s) {
            entries.emplace_back(ColumnText(s, 0), ColumnText(s, 1));
        });
        return entries;
    });
}

Outcome<void> SqlitePreferenceStore::SetMany(const std::vector<StoredEntry>& entries) {
    return Answer([&] { db->InTransaction([&] { db->UpsertAll(entries); }); });
}

Outcome<void> SqlitePreferenceStore::ReplaceAll(const std::vector<StoredEntry>& entries) {
    return Answer([&] {
        db->InTransaction([&] {
            db->Run(db->deleteAll.get(), "removing the old values failed");
            db->UpsertAll(entries);
        });
    });
}

Outcome<void> SqlitePreferenceStore::KeepDamaged(const std::string& key, const std::string& text,
                                                 UtcTime foundAt, const std::string& reason) {
    const std::string found = FormatUtc(foundAt);
    Outcome<void> kept = Answer([&] {
        if (!db->keepDamaged)
            db->Fail("keeping a damaged text failed (its table cannot be changed)");
        db->InTransaction([&] {
            db->Bind(db->keepDamaged.get(), 1, key);
            db->Bind(db->keepDamaged.get(), 2, text);
            db->Bind(db->keepDamaged.get(), 3, found);
            db->Bind(db->keepDamaged.get(), 4, reason);
            db->Run(db->keepDamaged.get(), "keeping a damaged text failed");
        });
    });
    // The save manager then saves nothing more, so the only copy is not overwritten.
    if (!kept) db->trouble.Set(StoreTrouble::Stopped);
    return kept;
}

Outcome<std::vector<DamagedText>> SqlitePreferenceStore::GetDamaged() const {
    return db->Reading([&] {
        std::vector<DamagedText> list;
        db->Rows(db->getDamaged.get(), "reading the damaged texts failed", [&](sqlite3_stmt* s) {
            list.push_back(
                {ColumnText(s, 0), ColumnText(s, 1), ParseUtc(ColumnText(s, 2)), ColumnText(s, 3)});
        });
        return list;
    });
}

GamePreferenceStore OpenGameStore(const std::filesystem::path& folder) {
    GamePreferenceStore opened;
    // The lock lives in the folder; when the folder cannot be made, Open says why.
    std::unique_ptr<DataFolderLock> lock;
    bool folderReady = false;
    if (!folder.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        folderReady = !ec && std::filesystem::is_directory(folder, ec);
    }
    if (folderReady) {
        Outcome<std::unique_ptr<DataFolderLock>> taken = DataFolderLock::Take(folder);
        // Without the lock nothing keeps a second copy from writing over this one's saves.
        if (!taken) {
            Log::Error("[PreferenceStore] " + taken.Reason() +
                       "; without it another copy of the game could write over the saved game, "
                       "so this copy runs without saving and leaves it as it is");
            return opened;
        }
        if (!*taken) {
            Log::Error("[PreferenceStore] Another copy of the game is using the data folder " +
                       folder.string() +
                       "; this copy runs without saving and leaves the saved game as it is");
            opened.unavailable.inUseByAnotherCopy = true;
            return opened;
        }
        lock = std::move(*taken);
    }
    struct Held {
        std::unique_ptr<DataFolderLock> lock;
        std::unique_ptr<SqlitePreferenceStore> store;
    };
    Outcome<std::unique_ptr<SqlitePreferenceStore>> store = SqlitePreferenceStore::Open(
        folder, {.busyTimeoutMs = SqlitePreferenceStore::GameBusyTimeoutMs});
    if (!store) {
        Log::Error("[PreferenceStore] " + store.Reason());
        return opened;
    }
    auto held = std::make_shared<Held>();
    held->store = std::move(*store);
    held->lock = std::move(lock);
    // The store shares the holder's life, and with it the lock's.
    opened.store = std::shared_ptr<PreferenceStore>(held, held->store.get());
    return opened;
}

std::shared_ptr<PreferenceStore> OpenGamePreferenceStore(const std::filesystem::path& folder) {
    return OpenGameStore(folder).store;
}

}  // namespace Fenwold
