// The debug console's log: captured from the moment it starts, split into tag and text, the
// newest kept, safe to fill from several threads.

#include "debug/log_history.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

namespace Fenwold {
namespace {

// A tag needs an opening bracket as the very first character, a closing one, and something between
// them. Otherwise the tag is empty and the message stays whole, brackets included. One space after
// the closing bracket is dropped if it is there.
TEST(SplitTag, ALeadingBracketedWordIsTheTag) {
    struct Case {
        const char* message;
        const char* tag;
        const char* text;
    };
    const Case cases[] = {
        {"[SoundManager] There is no Sound Info with the given id: x", "SoundManager",
         "There is no Sound Info with the given id: x"},
        {"[MobileAdsManager] Waiting for internet connection...", "MobileAdsManager",
         "Waiting for internet connection..."},
        {"[Tag]no space", "Tag", "no space"},
        {"Press 5", "", "Press 5"},  // the glue's and the creator's messages have none
        {"[] empty", "", "[] empty"},
        {"[unclosed", "", "[unclosed"},
        {"a [Tag] later", "", "a [Tag] later"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        const TaggedText split = SplitTag(c.message);
        EXPECT_EQ(split.tag, c.tag) << c.message;
        EXPECT_EQ(split.text, c.text) << c.message;
    }
}

TEST(LogHistory, CapturesEveryMessageFromItsStartWithLevelTagAndText) {
    // Keeps the test's own messages out of its output. It is switched on again before the first
    // ASSERT, which could leave the test early.
    Log::SetStderrEnabled(false);
    LogHistory history;
    // Logged before the capture starts, so it is neither kept nor counted: the first entry below
    // is number 1.
    Log::Info("[Before] not captured");
    history.StartCapture();
    history.StartCapture();  // a second start does not double the messages
    Log::Info("[SoundManager] one");
    Log::Warning("two");
    Log::Error("[PuzzleBoard] three");
    Log::SetStderrEnabled(true);
    const std::vector<LogEntry> entries = history.Entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].number, 1u);
    EXPECT_EQ(entries[0].level, LogLevel::Info);
    EXPECT_EQ(entries[0].tag, "SoundManager");
    EXPECT_EQ(entries[0].text, "one");
    EXPECT_EQ(entries[1].level, LogLevel::Warning);
    EXPECT_EQ(entries[1].tag, "");
    EXPECT_EQ(entries[2].level, LogLevel::Error);
    EXPECT_EQ(entries[2].tag, "PuzzleBoard");
    EXPECT_EQ(entries[2].number, 3u);
    // Equal times are allowed, as the messages may fall within one clock step.
    EXPECT_LE(entries[0].seconds, entries[2].seconds);
    EXPECT_EQ(history.TotalCount(), 3u);
}

TEST(LogHistory, KeepsTheNewestThousandAndCountsAll) {
    struct Case {
        size_t capacity;
        int messages;
        size_t kept;
        // Numbers go on counting when old entries are dropped, so this is messages - kept + 1:
        // 2500 - 1000 + 1 = 1501.
        std::uint64_t firstKept;
    };
    const Case cases[] = {
        {LogHistory::DefaultCapacity, 999, 999, 1},
        {LogHistory::DefaultCapacity, 1000, 1000, 1},
        {LogHistory::DefaultCapacity, 1001, 1000, 2},
        {LogHistory::DefaultCapacity, 2500, 1000, 1501},
        {3, 5, 3, 3},
        {0, 2, 1, 2},  // at least one is kept
    };
    for (const Case& c : cases) {
        LogHistory history(c.capacity);
        for (int i = 1; i <= c.messages; ++i)
            history.Add({LogLevel::Info, "[T] message " + std::to_string(i)});
        const auto entries = history.Entries();
        ASSERT_EQ(entries.size(), c.kept) << c.capacity << " " << c.messages;
        EXPECT_EQ(entries.front().number, c.firstKept);
        EXPECT_EQ(entries.back().number, static_cast<std::uint64_t>(c.messages));
        EXPECT_EQ(entries.back().text, "message " + std::to_string(c.messages));
        EXPECT_EQ(history.TotalCount(), static_cast<std::uint64_t>(c.messages));
    }
    EXPECT_EQ(LogHistory::DefaultCapacity, 1000u);
}

// 4 × 500 messages make 2000, of which 1001 to 2000 are kept. Numbers without a gap or swap show
// that numbering and storing happen as one step; otherwise a thread could store its entry after
// one with a higher number.
TEST(LogHistory, MessagesFromSeveralThreadsAreAllCountedInOneOrder) {
    Log::SetStderrEnabled(false);
    LogHistory history;
    history.StartCapture();
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 500; ++i) Log::Info("[Worker" + std::to_string(t) + "] step");
        });
    // All threads must be finished before the entries are read, or the total could still grow.
    for (auto& thread : threads) thread.join();
    Log::SetStderrEnabled(true);
    const auto entries = history.Entries();
    ASSERT_EQ(entries.size(), 1000u);
    EXPECT_EQ(history.TotalCount(), 2000u);
    for (size_t i = 1; i < entries.size(); ++i)
        EXPECT_EQ(entries[i].number, entries[i - 1].number + 1);
    EXPECT_EQ(entries.back().number, 2000u);
}

TEST(LogHistory, AHistoryThatIsGoneNoLongerListens) {
    auto history = std::make_unique<LogHistory>();
    history->StartCapture();
    // Destroying the history has to end its listening. If it stayed registered, the next message
    // would be delivered to an object that no longer exists.
    history.reset();
    LogCapture log;
    Log::Info("[After] still logged");  // reaches the other sinks, not a dead history
    EXPECT_TRUE(log.Contains("[After] still logged"));
}

}  // namespace
}  // namespace Fenwold
