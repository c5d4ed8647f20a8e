/*
 * Keeps the newest log messages in a bounded queue, splitting each into tag and text as it arrives
 * from the log's sink.
 */
#include "debug/log_history.h"

#include <algorithm>

namespace Fenwold {

TaggedText SplitTag(std::string_view message) {
    if (message.size() > 2 && message.front() == '[') {
        const size_t close = message.find(']');
        // "[A] hi" has close = 2, giving tag "A" and text "hi"; "[] hi" has close = 1 and stays
        // whole.
        if (close != std::string_view::npos && close > 1) {
            std::string_view rest = message.substr(close + 1);
            if (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
            return {std::string(message.substr(1, close - 1)), std::string(rest)};
        }
    }
    return {{}, std::string(message)};
}

LogHistory::LogHistory(size_t capacityLimit) : capacity(std::max<size_t>(capacityLimit, 1)) {}

LogHistory::~LogHistory() {
    // The sink holds this pointer, so it must go before the members do.
    if (sinkId) Log::RemoveSink(sinkId);
}

void LogHistory::StartCapture() {
    if (!sinkId) sinkId = Log::AddSink([this](const LogMessage& m) { Add(m); });
}

void LogHistory::Add(const LogMessage& message) {
    TaggedText split = SplitTag(message.text);
    const std::chrono::duration<double> since = std::chrono::steady_clock::now() - start;
    // Splitting needs no lock; numbering and storing share one, so numbers follow queue order.
    std::lock_guard lock(mutex);
    entries.push_back(
        {++total, since.count(), message.level, std::move(split.tag), std::move(split.text)});
    while (entries.size() > capacity) entries.pop_front();
}

std::vector<LogEntry> LogHistory::Entries() const {
    std::lock_guard lock(mutex);
    return {entries.begin(), entries.end()};
}

std::uint64_t LogHistory::TotalCount() const {
    std::lock_guard lock(mutex);
    return total;
}

}  // namespace Fenwold
