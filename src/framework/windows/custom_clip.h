#pragma once

#include "engine/animation/curve.h"
#include "engine/core/math.h"

namespace hearthward {

/// Curves of offsets from a rest pose, and of opacity. An empty curve changes nothing.
struct zvCustomClip {
    Vec3 GetPosition(float t) const;
    Vec3 GetScale(float t) const;
    Vec3 GetEulerAngles(float t) const;
    float GetAlphaValue(float t) const;

    /// The time of the latest key, or `maxAnimTime` if that is later.
    float MaxAnimTime() const;
    bool IsAnimFinished(float t) const { return t >= MaxAnimTime(); }

    Curve positionX{};
    Curve positionY{};
    Curve positionZ{};
    Curve scaleX{};
    Curve scaleY{};
    Curve scaleZ{};
    Curve eulerAngleX{};
    Curve eulerAngleY{};
    Curve eulerAngleZ{};
    Curve alphaValue{};
    float maxAnimTime = 0;
};

}  // namespace hearthward
