#pragma once

#include <initializer_list>
#include <vector>

namespace hearthward {

/// A value over time, through keys. Before the first key and after the last it holds still.
class Curve {
public:
    /// With its tangents left at zero, the curve eases into the key and out of it.
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys) : keys(keys) {}

    /// Straight from key to key.
    static Curve Linear(std::initializer_list<Key> keys);

    bool IsEmpty() const { return keys.empty(); }

    /// The time of the last key.
    float Length() const { return keys.empty() ? 0 : keys.back().time; }

    /// Zero for an empty curve.
    float Evaluate(float time) const;

private:
    std::vector<Key> keys;
};

}  // namespace hearthward
