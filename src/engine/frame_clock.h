#pragma once
// The seconds a front end passes to Scene::RunFrame, from whatever clock it reads. A stall
// (a debugger, a suspended laptop, a hidden page) is not passed on as one huge step, so a
// game timer or an animation never jumps past what the player could see.

#include <algorithm>
#include <optional>

namespace Fenwold {

class FrameClock {
public:
    static constexpr double LongestFrame = 0.25;    // seconds
    static constexpr double FirstFrame = 1.0 / 60;  // a step with nothing before it to measure

    // Counts from this moment: the next Tick measures from here.
    void Start(double nowSeconds) { last = nowSeconds; }
    // The next Tick is a first one again (after a pause, whose time is nobody's frame).
    void Restart() { last.reset(); }

    // Seconds since the last Tick (or Start), at most `longest` and never less than 0 (a
    // clock that went back); FirstFrame when there is nothing to measure from.
    double Tick(double nowSeconds, double longest = LongestFrame) {
        const std::optional<double> before = last;
        last = nowSeconds;
        return before ? std::clamp(nowSeconds - *before, 0.0, longest) : FirstFrame;
    }

private:
    std::optional<double> last;  // seconds, on the front end's own clock
};

}  // namespace Fenwold
