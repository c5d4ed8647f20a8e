#pragma once
// Frame time as the scene sees it, and the UTC wall clock (injectable for tests).

#include <chrono>
#include <memory>

namespace Fenwold {

using UtcTime = std::chrono::system_clock::time_point;

class WallClock {
public:
    virtual ~WallClock() = default;
    virtual UtcTime NowUtc() const = 0;
};

class SystemWallClock final : public WallClock {
public:
    UtcTime NowUtc() const override { return std::chrono::system_clock::now(); }
};

// A wall clock that only moves when told to.
class ManualWallClock final : public WallClock {
public:
    explicit ManualWallClock(UtcTime start = UtcTime{std::chrono::hours(24 * 365 * 50)})
        : now(start) {}
    UtcTime NowUtc() const override { return now; }
    void Set(UtcTime time) { now = time; }
    void Advance(double seconds) {
        now += std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::duration<double>(seconds));
    }

private:
    UtcTime now;
};

// Read-only frame timing, advanced by the scene once per frame.
class FrameTime {
public:
    float DeltaTime() const { return deltaTime; }         // seconds of the current frame
    double TimeSinceStart() const { return sinceStart; }  // seconds, sum of all frames so far
    long long FrameCount() const { return frameCount; }

    void Advance(float seconds) {
        deltaTime = seconds;
        sinceStart += seconds;
        ++frameCount;
    }

private:
    float deltaTime = 0;
    double sinceStart = 0;
    long long frameCount = 0;
};

}  // namespace Fenwold
