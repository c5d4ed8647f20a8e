#pragma once
// The engine's log: information, warning and error messages to stderr and to every
// registered sink. Safe to call from any thread (the puzzle creator logs from its own).

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Fenwold {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

struct LogMessage {
    LogLevel level = LogLevel::Info;
    std::string text;
};

class Log {
public:
    using Sink = std::function<void(const LogMessage&)>;

    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    // Sinks are called under the log's lock, in registration order; a sink must not log.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);

    // Messages below this level are not echoed to stderr (sinks still get everything).
    static void SetStderrLevel(LogLevel level);
    static void SetStderrEnabled(bool enabled);
};

// Collects every message while it lives; tests assert the game's exact texts with it.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogMessage> Messages() const;
    bool Contains(std::string_view text) const;      // some message equals text exactly
    bool ContainsPart(std::string_view part) const;  // some message contains part
    int Count(std::string_view text) const;
    void Clear();

private:
    mutable std::mutex mutex;
    std::vector<LogMessage> messages;
    int sinkId = 0;
};

}  // namespace Fenwold
