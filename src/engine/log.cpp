/*
 * Sends each message to stderr, if its level passes, and then to the registered sinks. One state
 * with one mutex serves all callers, and LogCapture is a sink that stores what it receives under a
 * mutex of its own.
 */
#include "engine/log.h"

#include <algorithm>
#include <iostream>

namespace Fenwold {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextId = 1;
    bool stderrEnabled = true;
    LogLevel stderrLevel = LogLevel::Info;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info: ";
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
    }
    // Reached only by a value that is none of the enumerators.
    return "";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    const LogMessage message{level, std::string(text)};
    // Held through the echo and all sinks, so messages from different threads stay whole and reach
    // every sink in the same order. The mutex is not recursive, so logging or adding a sink from
    // within a sink would lock it twice.
    std::lock_guard lock(s.mutex);
    if (s.stderrEnabled && level >= s.stderrLevel) std::cerr << Prefix(level) << text << '\n';
    for (auto& [id, sink] : s.sinks) sink(message);
}

int Log::AddSink(Sink sink) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // Ids are not reused, so removing one a second time does nothing.
    const int id = s.nextId++;
    s.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.sinks, [id](const auto& entry) { return entry.first == id; });
}

void Log::SetStderrLevel(LogLevel level) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.stderrLevel = level;
}

void Log::SetStderrEnabled(bool enabled) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.stderrEnabled = enabled;
}

LogCapture::LogCapture() {
    // The sink keeps `this`, so the object must stay at its address. It runs under the log's lock
    // and then takes the capture's own, so code holding the capture's mutex must not call Log.
    sinkId = Log::AddSink([this](const LogMessage& m) {
        std::lock_guard lock(mutex);
        messages.push_back(m);
    });
}

// RemoveSink waits for a Write in progress, so no message arrives once the members are being
// destroyed.
LogCapture::~LogCapture() { Log::RemoveSink(sinkId); }

std::vector<LogMessage> LogCapture::Messages() const {
    std::lock_guard lock(mutex);
    return messages;
}

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

bool LogCapture::ContainsPart(std::string_view part) const {
    std::lock_guard lock(mutex);
    return std::any_of(messages.begin(), messages.end(),
                       [&](const LogMessage& m) { return m.text.find(part) != std::string::npos; });
}

int LogCapture::Count(std::string_view text) const {
    std::lock_guard lock(mutex);
    return static_cast<int>(std::count_if(messages.begin(), messages.end(),
                                          [&](const LogMessage& m) { return m.text == text; }));
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex);
    messages.clear();
}

}  // namespace Fenwold
