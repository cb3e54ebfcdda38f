/*
 * Cuts a sprite down to the share in fillValue and lets its bounds be moved by their corners.
 * Changed fill fields need a call to Build.
 */
#include "framework/widgets/filled_sprite.h"

#include <algorithm>

#include "engine/scene/scene_object.h"

namespace hearthward {

void FilledSprite::Build() {
    const int axis = fillDirection == FillDirection::Horizontal ? 0 : 1;
    const float share = std::clamp(fillValue, 0.0f, 1.0f);
    visiblePart = {{0, 0}, {1, 1}};
    if (isFillInverted) {
        // A share of 0.3 shows 0.7 to 1 when inverted, otherwise 0 to 0.3.
        visiblePart.min[axis] = 1 - share;
    } else {
        visiblePart.max[axis] = share;
    }
}

void FilledSprite::ReshapeBounds(Vec2 dMin, Vec2 dMax) {
    constexpr float kSmallestSize = 0.1f;
    const Rect old = Bounds();
    Vec2 newSize = old.Size() + dMax - dMin;
    for (const int axis : {0, 1}) {
        if (newSize[axis] < kSmallestSize) {
            newSize[axis] = old.Size()[axis];
            dMin[axis] = 0;
        }
    }
    size = newSize;
    // Bounds is read again after the resize, and the object moves by what the lower corner still
    // lacks.
    Object().localPosition += Vec3(Object().LocalTransform().linear * (old.min + dMin - Bounds().min), 0);
}

void FilledSprite::Awake() {
    Sprite::Awake();
    Build();
}

}  // namespace hearthward
