#pragma once
// Whose write-ahead log lies beside a store. SQLite replays any well-formed log it finds
// next to a database, even one written for another file, which would put another game in
// place of this one. Our store stamps its first page with the game's application id and an
// identity of its own, and writes that page in every transaction; so the last commit of a
// log of ours holds the stamp, and a log whose last commit does not is foreign.

#include <cstdint>
#include <filesystem>
#include <optional>

namespace Fenwold {

// The stamp in a database's first page (the header's user version and application id).
struct StoreStamp {
    std::uint32_t identity = 0;       // user_version: this file's own, random
    std::uint32_t applicationId = 0;  // application_id: the game's

    bool operator==(const StoreStamp&) const = default;
};

// The stamp of the database file, or none when it has no SQLite header (missing, empty).
std::optional<StoreStamp> ReadStoreStamp(const std::filesystem::path& database);

enum class LogOwner {
    None,     // no log, nothing committed in it, or not ours to judge (below)
    Ours,     // the last commit writes the first page with the database's stamp
    Foreign,  // it does not
};

// Checks the committed frames of the log as SQLite would read them (salts and checksums):
// the last commit must write the first page with applicationId and, when the database has
// its header yet, with the database's stamp. A new store's first commits may all be in the
// log before any reached the database file; then the application id is all there is to
// check. A database with another application id (one from before the stamp has none) is
// not judged: its log is replayed as SQLite always did.
LogOwner CheckLogOwner(const std::filesystem::path& database, const std::filesystem::path& log,
                       std::uint32_t applicationId);

}  // namespace Fenwold
