/*
 * Keeps keys in order of time and blends between two neighbours with a cubic that honours their
 * values and tangents.
 */
#include "engine/animation/curve.h"

#include <algorithm>

namespace hearthward {

Curve Curve::Linear(std::initializer_list<Key> keys) {
    Curve curve(keys);
    for (std::size_t i = 1; i < curve.keys.size(); ++i) {
        Key& from = curve.keys[i - 1];
        Key& to = curve.keys[i];
        // Keys at the same time make a jump, with no slope to divide out.
        if (to.time > from.time)
            from.outTangent = to.inTangent = (to.value - from.value) / (to.time - from.time);
    }
    return curve;
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Finds the first key later than `time`, so past the checks below `span` is above zero.
    const auto to = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (to == keys.begin()) return keys.front().value;
    if (to == keys.end()) return keys.back().value;

    const Key& from = *std::prev(to);
    const float span = to->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    // With zero tangents, going from 0 to 10 gives about 1.56 a quarter of the way.
    return rest * rest * ((1 + 2 * t) * from.value + t * span * from.outTangent) +
           t * t * ((3 - 2 * t) * to->value - rest * span * to->inTangent);
}

}  // namespace hearthward
