#pragma once
// Whose write-ahead log lies beside a store. SQLite replays any well-formed log it finds
// next to a database, even one written for another file, which would put another game in
// place of this one. Our store stamps its first page with the game's application id and an
// identity of its own, and writes that page in every transaction; so a log of ours holds
// the same stamp in every commit, and any other log is foreign.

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

// The stamp of the database file, or none when it has no header yet (missing or empty).
std::optional<StoreStamp> ReadStoreStamp(const std::filesystem::path& database);

enum class LogOwner {
    None,     // no log, or nothing committed in it: nothing to replay
    Ours,     // every committed first page carries the database's stamp
    Foreign,  // a commit without the stamp
};

// Checks the committed frames of the log as SQLite would read them (salts and checksums):
// each commit must write the first page with applicationId and, when the database has a
// header yet (stamp), with its stamp. A new store's first commits may all be in the log,
// before any reached the database file; then the application id is all there is to check.
LogOwner CheckLogOwner(const std::filesystem::path& log, const std::optional<StoreStamp>& stamp,
                       std::uint32_t applicationId);

}  // namespace Fenwold
