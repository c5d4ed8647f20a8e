#pragma once
// When the picture will change although nothing happens: a front end that rests while the
// screen stays the same wakes by then. A clock that ticks once a second asks for its next
// tick, so an idle game costs a frame a second instead of a frame every few milliseconds.
// A scene service; without one nobody asks and the front end keeps its own pace.

#include <algorithm>
#include <optional>

namespace Fenwold {

class FrameDemand {
public:
    // Seconds from now; the earliest request since the last Take counts.
    void WakeIn(double seconds) {
        seconds = std::max(0.0, seconds);
        if (!due || seconds < *due) due = seconds;
    }
    // The earliest request since the last call, which forgets it.
    std::optional<double> Take() {
        const std::optional<double> earliest = due;
        due.reset();
        return earliest;
    }

private:
    std::optional<double> due;
};

}  // namespace Fenwold
