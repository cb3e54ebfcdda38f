/*
 * Samples ten independent curves at a given time to produce a window's pose offsets and opacity,
 * and finds when the clip is over.
 */
#include "framework/windows/custom_clip.h"

#include <algorithm>

namespace hearthward {

Vec3 zvCustomClip::GetPosition(float t) const {
    return {positionX.Evaluate(t), positionY.Evaluate(t), positionZ.Evaluate(t)};
}

Vec3 zvCustomClip::GetScale(float t) const {
    return {scaleX.Evaluate(t), scaleY.Evaluate(t), scaleZ.Evaluate(t)};
}

Vec3 zvCustomClip::GetEulerAngles(float t) const {
    return {eulerAngleX.Evaluate(t), eulerAngleY.Evaluate(t), eulerAngleZ.Evaluate(t)};
}

float zvCustomClip::GetAlphaValue(float t) const {
    // Opacity is an absolute value, not an offset, so a clip without this curve must give 1, fully
    // opaque. A curve that overshoots to 1.2 also gives 1.
    return alphaValue.IsEmpty() ? 1 : std::clamp(alphaValue.Evaluate(t), 0.0f, 1.0f);
}

float zvCustomClip::MaxAnimTime() const {
    return std::max({maxAnimTime, positionX.Length(), positionY.Length(), positionZ.Length(), scaleX.Length(),
                     scaleY.Length(), scaleZ.Length(), eulerAngleX.Length(), eulerAngleY.Length(),
                     eulerAngleZ.Length(), alphaValue.Length()});
}

}  // namespace hearthward
