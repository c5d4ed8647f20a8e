#pragma once
// An easing curve: keys of (time, value), straight lines between them, flat beyond the
// ends. Values may leave 0…1 (an overshooting zoom). A curve with no keys is the identity.

#include <vector>

namespace Fenwold {

class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> points);

    void AddKey(float time, float value);  // keeps the keys sorted by time
    const std::vector<Key>& Keys() const { return keys; }
    float Evaluate(float t) const;

private:
    std::vector<Key> keys;
};

}  // namespace Fenwold
