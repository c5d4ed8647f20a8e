/*
 * Timing starts on construction, and Restart moves the starting point to now; reading the elapsed
 * time does not stop or reset it.
 */
#pragma once
// Measures elapsed real time on a monotonic clock.

#include <chrono>

namespace Fenwold {

class Stopwatch {
public:
    Stopwatch() { Restart(); }
    void Restart() { start = std::chrono::steady_clock::now(); }
    double ElapsedSeconds() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // Drops the fraction: 1.9996 seconds gives 1999.
    long long ElapsedMilliseconds() const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now() - start)
            .count();
    }

private:
    std::chrono::steady_clock::time_point start;
};

}  // namespace Fenwold
