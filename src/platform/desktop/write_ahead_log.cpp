#include "platform/desktop/write_ahead_log.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <vector>

namespace Fenwold {
namespace {

constexpr std::size_t LogHeaderSize = 32;
constexpr std::size_t FrameHeaderSize = 24;
constexpr std::size_t StampOffset = 60;  // user_version at 60, application_id at 68

std::uint32_t BigEndian(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           std::uint32_t{p[3]};
}

std::uint32_t LittleEndian(const unsigned char* p) {
    return (std::uint32_t{p[3]} << 24) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) |
           std::uint32_t{p[0]};
}

StoreStamp StampOf(const unsigned char* page) {
    return {BigEndian(page + StampOffset), BigEndian(page + StampOffset + 8)};
}

// The log's running checksum: pairs of 32-bit words in the byte order the log names.
struct Checksum {
    bool bigEndian = true;
    std::uint32_t s0 = 0, s1 = 0;

    void Add(const unsigned char* data, std::size_t size) {
        for (std::size_t i = 0; i + 8 <= size; i += 8) {
            const std::uint32_t a = bigEndian ? BigEndian(data + i) : LittleEndian(data + i);
            const std::uint32_t b =
                bigEndian ? BigEndian(data + i + 4) : LittleEndian(data + i + 4);
            s0 += a + s1;
            s1 += b + s0;
        }
    }
};

}  // namespace

std::optional<StoreStamp> ReadStoreStamp(const std::filesystem::path& database) {
    std::ifstream in(database, std::ios::binary);
    std::array<unsigned char, 100> header{};
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
    static constexpr char Magic[] = "SQLite format 3";  // with its 0 byte: 16 bytes
    if (!std::equal(Magic, Magic + sizeof Magic, header.begin())) return std::nullopt;
    return StampOf(header.data());
}

LogOwner CheckLogOwner(const std::filesystem::path& database, const std::filesystem::path& log,
                       std::uint32_t applicationId) {
    std::error_code ec;
    const bool noDatabase =
        !std::filesystem::exists(database, ec) || std::filesystem::file_size(database, ec) == 0;
    const std::optional<StoreStamp> stamp = ReadStoreStamp(database);
    if (!noDatabase && (!stamp || stamp->applicationId != applicationId)) return LogOwner::None;
    std::ifstream in(log, std::ios::binary);
    std::array<unsigned char, LogHeaderSize> header{};
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return LogOwner::None;
    const std::uint32_t magic = BigEndian(header.data());
    const std::uint32_t pageSize = BigEndian(header.data() + 8);
    // A header SQLite would not take: it starts the log afresh and replays nothing.
    if ((magic & 0xFFFFFFFEu) != 0x377F0682u) return LogOwner::None;
    if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0)
        return LogOwner::None;
    Checksum sum{(magic & 1u) != 0};
    sum.Add(header.data(), 24);
    if (sum.s0 != BigEndian(header.data() + 24) || sum.s1 != BigEndian(header.data() + 28))
        return LogOwner::None;

    std::vector<unsigned char> frame(FrameHeaderSize + pageSize);
    // Only the last commit decides: it holds what the database would become, and earlier
    // commits may be older than the stamp (the tables are made before it).
    bool anyCommit = false, lastStamped = false;
    bool groupStamped = false;  // a stamped first page since the last commit
    while (in.read(reinterpret_cast<char*>(frame.data()),
                   static_cast<std::streamsize>(frame.size()))) {
        const unsigned char* h = frame.data();
        if (BigEndian(h + 8) != BigEndian(header.data() + 16) ||
            BigEndian(h + 12) != BigEndian(header.data() + 20))
            break;
        Checksum next = sum;
        next.Add(h, 8);
        next.Add(h + FrameHeaderSize, pageSize);
        if (next.s0 != BigEndian(h + 16) || next.s1 != BigEndian(h + 20)) break;
        sum = next;
        if (BigEndian(h) == 1) {
            // A page written twice in one transaction: its last image counts.
            const StoreStamp found = StampOf(h + FrameHeaderSize);
            groupStamped = found.applicationId == applicationId && (!stamp || found == *stamp);
        }
        if (BigEndian(h + 4) != 0) {  // a commit: its frames are what SQLite replays
            anyCommit = true;
            lastStamped = groupStamped;
            groupStamped = false;
        }
    }
    if (!anyCommit) return LogOwner::None;
    return lastStamped ? LogOwner::Ours : LogOwner::Foreign;
}

}  // namespace Fenwold
