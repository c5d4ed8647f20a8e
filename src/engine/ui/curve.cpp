/*
 * Keeps keys sorted by time and finds values between them by binary search.
 */
#include "engine/ui/curve.h"

#include <algorithm>

namespace Fenwold {

Curve::Curve(std::initializer_list<Key> points) {
    for (const Key& k : points) AddKey(k.time, k.value);
}

// A key with the time of an existing one goes after it, so two keys at 0.5 make a jump, and
// Evaluate(0.5) gives the later one's value.
void Curve::AddKey(float time, float value) {
    const auto at = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](float t, const Key& k) { return t < k.time; });
    keys.insert(at, Key{time, value});
}

float Curve::Evaluate(float t) const {
    if (keys.empty()) return t;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // The end checks above leave t strictly between the first and last times, so next has a key
    // before it and is not the end. With keys (0, 0) and (1, 2), t = 0.25 gives 0.5.
    const auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                       [](float x, const Key& k) { return x < k.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    const float span = b.time - a.time;
    return span <= 0 ? b.value : a.value + (b.value - a.value) * (t - a.time) / span;
}

}  // namespace Fenwold
