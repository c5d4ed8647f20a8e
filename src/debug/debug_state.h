#pragma once
// What the debug console's Ads and Analytics tabs show, read from the scene as label and
// value lines. Reading only: nothing here calls an operation that could change the game.

#include <string>
#include <vector>

namespace Fenwold {

class Scene;

struct StateLine {
    std::string label;  // a heading when the value is empty
    std::string value;
    bool heading = false;
};

// The template advertisement manager (initialised, consent, location, each kind and each
// network handler) and the placements: banner, interstitial (loaded, showing, the hint
// button's cool-down, a pending continue after the mistake limit).
std::vector<StateLine> AdsState(const Scene& scene);
// Whether the analytics service is active, and the events the game sent it.
std::vector<StateLine> AnalyticsState(const Scene& scene);

}  // namespace Fenwold
