/*
 * Keeps preferences as key and value texts in one SQLite file, together with texts set aside as
 * damaged. Open prepares the folder, opens the file, switches it to a write-ahead journal, brings
 * the tables up to date and only then prepares the statements that the other methods reuse. Those
 * methods bind their parameters and step through the rows by way of Connection, which turns SQLite
 * failures into PreferenceStoreError; Open catches that error and reports it as text with a null
 * result. OpenGameStore adds a lock on the folder, which must be held before the store is opened
 * and until it has closed.
 */
#include "engine/sqlite_preference_store.h"

#include <sqlite3.h>

#include <climits>
#include <cstdio>
#include <ctime>
#include <system_error>

#include "engine/data_folder_lock.h"
#include "engine/log.h"
#include "engine/utc_text.h"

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
// A NOT NULL column can only be added with a default that is not null; rows already in the table
// then read as having an empty reason.
constexpr const char* AddReasonSql =
    "ALTER TABLE damaged_texts ADD COLUMN reason TEXT NOT NULL DEFAULT ''";
constexpr const char* GetSql = "SELECT value FROM prefs WHERE key = ?1";
constexpr const char* GetAllSql = "SELECT key, value FROM prefs ORDER BY key";
// "excluded" is the row that could not be inserted, so a key already stored takes the new value.
// If one batch holds the same key twice, the later entry wins.
constexpr const char* UpsertSql =
    "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
    "ON CONFLICT (key) DO UPDATE SET value = excluded.value";
constexpr const char* DeleteAllSql = "DELETE FROM prefs";
// The same text found again for the same key adds no row, so loading one damaged save five times
// keeps a single copy, with the time and reason of the first find. A different text under that key
// gets its own row.
constexpr const char* KeepDamagedSql =
    "INSERT INTO damaged_texts (save_id, text, found_at, reason) SELECT ?1, ?2, ?3, ?4 "
    "WHERE NOT EXISTS (SELECT 1 FROM damaged_texts WHERE save_id = ?1 AND text = ?2)";
constexpr const char* GetDamagedSql =
    "SELECT save_id, text, found_at, reason FROM damaged_texts ORDER BY id";
// A file the column could not be added to (it cannot be written) still lists its texts.
constexpr const char* GetDamagedWithoutReasonSql =
    "SELECT save_id, text, found_at, '' FROM damaged_texts ORDER BY id";

struct StatementDeleter {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// Reads the form shown in the schema: "2024-05-01T12:00:00Z" gives the six numbers 2024, 5, 1, 12,
// 0, 0, and whatever follows the seconds is not looked at. A text with fewer numbers gives a
// default UtcTime instead of an error, so one odd row does not stop the list from being read.
UtcTime ParseUtc(const std::string& text) {
    std::tm parts{};
    if (std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%d", &parts.tm_year, &parts.tm_mon,
                    &parts.tm_mday, &parts.tm_hour, &parts.tm_min, &parts.tm_sec) != 6)
        return {};
    // std::tm counts years from 1900 and months from 0, so 2024 becomes 124 and May becomes 4.
    // timegm then takes the fields as UTC, where mktime would apply the local time zone.
    parts.tm_year -= 1900;
    parts.tm_mon -= 1;
    return std::chrono::system_clock::from_time_t(timegm(&parts));
}

// The text is fetched before its size because sqlite3_column_text may convert the value, and the
// byte count must be that of the converted form. Passing the size keeps any NUL characters inside
// the text. A NULL column reads as an empty string. The copy is needed since SQLite's buffer lasts
// only until the next step or reset.
std::string ColumnText(sqlite3_stmt* s, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(s, column)))
                : std::string();
}

}  // namespace

// Owns the database handle and the prepared statements. keepDamaged stays null when the reason
// column is missing and could not be added.
struct SqlitePreferenceStore::Connection {
    sqlite3* handle = nullptr;
    std::filesystem::path path;
    Statement get, getAll, upsert, deleteAll, keepDamaged, getDamaged;

    // Members are destroyed only after this body has run, which would be too late for
    // sqlite3_close, hence the explicit resets. A statement added to this struct must be reset
    // here too. Closing a null handle does nothing.
    ~Connection() {
        // Statements first: a connection with live statements does not close.
        get.reset();
        getAll.reset();
        upsert.reset();
        deleteAll.reset();
        keepDamaged.reset();
        getDamaged.reset();
        sqlite3_close(handle);
    }

    // The message is copied from the connection while the exception is being built, so it must be
    // called before any other SQLite call on this handle replaces that message.
    [[noreturn]] void Fail(const std::string& what) const {
        throw PreferenceStoreError(what + " in " + path.string() + ": " + sqlite3_errmsg(handle));
    }

    void Exec(const char* sql, const char* what) const {
        if (sqlite3_exec(handle, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(what);
    }

    // The persistent flag tells SQLite that the statement will be kept and reused for long. Only
    // the first statement of the text is compiled, so a script such as SchemaSql has to go through
    // Exec.
    Statement Prepare(const char* sql) const {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v3(handle, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr) !=
            SQLITE_OK)
            Fail("preparing a statement failed");
        return Statement(s);
    }

    // SQLITE_STATIC makes SQLite keep the pointer and not a copy, so the string must stay alive
    // and unchanged until the statement has run. Pass a named variable, not a temporary. The size
    // check comes first because the length is handed over as an int.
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
        // The destructor also runs when a step fails or the visitor throws, so the statement is
        // ready for its next use and no longer holds its read open. Clearing the bindings drops
        // the pointers that Bind left behind. Fail has already copied the error message by the
        // time this reset happens.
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

    // Makes the body's changes take effect together or not at all. BEGIN stands outside the try
    // because there is nothing to roll back if it fails; COMMIT stands inside, so a failed commit
    // is rolled back as well.
    template <class Body>
    void InTransaction(Body body) {
        // IMMEDIATE takes the write lock up front, so a busy store fails before any change.
        Exec("BEGIN IMMEDIATE", "starting a write failed");
        try {
            body();
            Exec("COMMIT", "committing a write failed");
        } catch (...) {
            // Calls SQLite directly and ignores the result, since Exec could throw here and hide
            // the error that caused the rollback.
            sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

    // Needs a transaction opened by the caller: without one each entry would be committed
    // separately, and a failure half-way would leave the earlier ones stored.
    void UpsertAll(const std::vector<StoredEntry>& entries) {
        for (const auto& [key, value] : entries) {
            Bind(upsert.get(), 1, key);
            Bind(upsert.get(), 2, value);
            Run(upsert.get(), "storing a value failed");
        }
    }
};

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::Open(
    const std::filesystem::path& folder, std::string& error) {
    return Open(folder, error, Options{});
}

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::Open(
    const std::filesystem::path& folder, std::string& error, Options options) {
    if (folder.empty()) {
        error = "no data folder is known (neither XDG_DATA_HOME nor HOME is set)";
        return nullptr;
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder)) {
        error = "cannot create the data folder " + folder.string() + ": " +
                (ec ? ec.message() : std::string("a file of that name is in the way"));
        return nullptr;
    }

    auto connection = std::make_unique<Connection>();
    connection->path = folder / FileName;
    // A failed open usually still yields a handle. It carries the error message for Fail, and the
    // Connection destructor closes it on each way out of this function.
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
        // SQLite does not report an error when it cannot change the journal; it answers with the
        // mode still in use, such as "delete". Comparing the answer is therefore the only way to
        // notice.
        if (mode != "wal") {
            error = "the preference store " + connection->path.string() +
                    " cannot use a write-ahead journal (journal mode " + mode + ")";
            return nullptr;
        }
        // With a write-ahead journal this level syncs at checkpoints and not at each commit. A
        // power cut can lose the latest commits but does not corrupt the file.
        connection->Exec("PRAGMA synchronous = NORMAL", "choosing the sync level failed");
        // Leaves existing tables as they are, so an older damaged_texts still lacks its reason
        // column afterwards; the query below finds that out.
        connection->Exec(SchemaSql, "creating the tables failed");
        bool hasReason = false;
        Statement reason = connection->Prepare(HasReasonSql);
        connection->Rows(reason.get(), "reading the tables failed",
                         [&](sqlite3_stmt*) { hasReason = true; });
        // Uses sqlite3_exec and not Exec, so a failure here does not throw: the preferences can
        // still be opened and the damaged texts listed.
        if (!hasReason)
            hasReason = sqlite3_exec(connection->handle, AddReasonSql, nullptr, nullptr, nullptr) ==
                        SQLITE_OK;
        // Preparing checks table and column names, so these lines must follow the schema changes
        // above.
        connection->get = connection->Prepare(GetSql);
        connection->getAll = connection->Prepare(GetAllSql);
        connection->upsert = connection->Prepare(UpsertSql);
        connection->deleteAll = connection->Prepare(DeleteAllSql);
        // Without the column nothing can be kept aside: the statement fails when it is used.
        if (hasReason) connection->keepDamaged = connection->Prepare(KeepDamagedSql);
        connection->getDamaged =
            connection->Prepare(hasReason ? GetDamagedSql : GetDamagedWithoutReasonSql);
    } catch (const PreferenceStoreError& e) {
        error = std::string("cannot open the preference store: ") + e.what();
        return nullptr;
    }
    return std::unique_ptr<SqlitePreferenceStore>(new SqlitePreferenceStore(std::move(connection)));
}

SqlitePreferenceStore::SqlitePreferenceStore(std::unique_ptr<Connection> connection)
    : db(std::move(connection)) {}

SqlitePreferenceStore::~SqlitePreferenceStore() = default;

const std::filesystem::path& SqlitePreferenceStore::FilePath() const { return db->path; }

// The key is the primary key, so the visitor runs at most once. An unknown key gives nullopt,
// which differs from a stored empty text.
std::optional<std::string> SqlitePreferenceStore::Get(const std::string& key) const {
    std::optional<std::string> value;
    db->Bind(db->get.get(), 1, key);
    db->Rows(db->get.get(), "reading a value failed",
             [&](sqlite3_stmt* s) { value = ColumnText(s, 0); });
    return value;
}

std::vector<StoredEntry> SqlitePreferenceStore::GetAll() const {
    std::vector<StoredEntry> entries;
    db->Rows(db->getAll.get(), "reading the values failed",
             [&](sqlite3_stmt* s) { entries.emplace_back(ColumnText(s, 0), ColumnText(s, 1)); });
    return entries;
}

void SqlitePreferenceStore::SetMany(const std::vector<StoredEntry>& entries) {
    db->InTransaction([&] { db->UpsertAll(entries); });
}

// The delete and the inserts share one transaction, so a failure part-way brings the old values
// back. An empty list leaves the table empty.
void SqlitePreferenceStore::ReplaceAll(const std::vector<StoredEntry>& entries) {
    db->InTransaction([&] {
        db->Run(db->deleteAll.get(), "removing the old values failed");
        db->UpsertAll(entries);
    });
}

void SqlitePreferenceStore::KeepDamaged(const std::string& key, const std::string& text,
                                        UtcTime foundAt, const std::string& reason) {
    if (!db->keepDamaged) db->Fail("keeping a damaged text failed (its table cannot be changed)");
    // Held in a local variable because Bind keeps only a pointer to it until Run is done.
    const std::string found = FormatUtc(foundAt);
    db->Bind(db->keepDamaged.get(), 1, key);
    db->Bind(db->keepDamaged.get(), 2, text);
    db->Bind(db->keepDamaged.get(), 3, found);
    db->Bind(db->keepDamaged.get(), 4, reason);
    db->Run(db->keepDamaged.get(), "keeping a damaged text failed");
}

std::vector<DamagedText> SqlitePreferenceStore::GetDamaged() const {
    std::vector<DamagedText> list;
    db->Rows(db->getDamaged.get(), "reading the damaged texts failed", [&](sqlite3_stmt* s) {
        list.push_back(
            {ColumnText(s, 0), ColumnText(s, 1), ParseUtc(ColumnText(s, 2)), ColumnText(s, 3)});
    });
    return list;
}

GamePreferenceStore OpenGameStore(const std::filesystem::path& folder) {
    GamePreferenceStore opened;
    std::string error;
    // The lock lives in the folder; when the folder cannot be made, Open says why.
    std::unique_ptr<DataFolderLock> lock;
    bool folderReady = false;
    if (!folder.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        folderReady = !ec && std::filesystem::is_directory(folder, ec);
    }
    if (folderReady) {
        DataFolderLock::Outcome outcome{};
        lock = DataFolderLock::Take(folder, outcome, error);
        if (outcome == DataFolderLock::Outcome::HeldByAnother) {
            Log::Error("[PreferenceStore] Another copy of the game is using the data folder " +
                       folder.string() +
                       "; this copy runs without saving and leaves the saved game as it is");
            opened.unavailable.inUseByAnotherCopy = true;
            return opened;
        }
        // A lock that cannot be made (a read-only folder) leaves the store to say what fails.
        error.clear();
    }
    // Members are destroyed in reverse order, so the store closes its file before the lock is
    // released. Swapping these two would let another copy in while the file is still open.
    struct Held {
        std::unique_ptr<DataFolderLock> lock;
        std::unique_ptr<SqlitePreferenceStore> store;
    };
    auto held = std::make_shared<Held>();
    held->store = SqlitePreferenceStore::Open(
        folder, error, {.busyTimeoutMs = SqlitePreferenceStore::GameBusyTimeoutMs});
    if (!held->store) {
        Log::Error("[PreferenceStore] " + error);
        return opened;
    }
    // If the store failed to open, the lock was still in the local variable and was released on
    // return.
    held->lock = std::move(lock);
    // The store shares the holder's life, and with it the lock's.
    opened.store = std::shared_ptr<PreferenceStore>(held, held->store.get());
    return opened;
}

// Hands on the store alone; a caller that must know whether another copy holds the folder needs
// OpenGameStore.
std::shared_ptr<PreferenceStore> OpenGamePreferenceStore(const std::filesystem::path& folder) {
    return OpenGameStore(folder).store;
}

}  // namespace Fenwold
