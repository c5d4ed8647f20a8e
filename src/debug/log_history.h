#pragma once
// The log as the debug console shows it: every message since capture started (the program's
// start), split into level, tag and text, the newest `capacity` kept. Messages arrive on any
// thread (the puzzle creator logs from its own), so the history has a lock of its own.

#include <chrono>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log.h"

namespace Fenwold {

struct LogEntry {
    std::uint64_t number = 0;  // 1 for the first message captured
    double seconds = 0;        // since capture started
    LogLevel level = LogLevel::Info;
    std::string tag;   // "SoundManager" of "[SoundManager] ..."; empty without one
    std::string text;  // the message after its tag
};

// "[Tag] text" → {"Tag", "text"}; a message without a leading bracketed tag keeps its text.
struct TaggedText {
    std::string tag;
    std::string text;
};
TaggedText SplitTag(std::string_view message);

class LogHistory {
public:
    static constexpr size_t DefaultCapacity = 1000;

    explicit LogHistory(size_t capacity = DefaultCapacity);
    ~LogHistory();  // stops capturing
    LogHistory(const LogHistory&) = delete;
    LogHistory& operator=(const LogHistory&) = delete;

    // Registers with the engine's log; until then only Add fills the history.
    void StartCapture();
    void Add(const LogMessage& message);

    std::vector<LogEntry> Entries() const;  // oldest first
    std::uint64_t TotalCount() const;       // every message since the start, dropped ones too
    size_t Capacity() const { return capacity; }

private:
    const size_t capacity;
    const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    mutable std::mutex mutex;
    std::deque<LogEntry> entries;
    std::uint64_t total = 0;
    int sinkId = 0;  // 0: not capturing
};

}  // namespace Fenwold
