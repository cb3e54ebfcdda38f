#pragma once

#include <functional>

#include "engine/scene/scene_object.h"

namespace hearthward {

class Graphic;

enum class Ease { Linear, InOutSine, InOutCubic, InCubic, OutCubic, OutQuint, InBack, OutBack };

/// Maps 0..1 of the time to 0..1 of the way.
float Eased(Ease ease, float t);

struct TweenOptions {
    float duration = 1;  ///< In plain seconds.
    Ease ease = Ease::Linear;
    Callback<> onUpdate;
    Callback<> onComplete;
};

// A tween is a routine of `owner`, and ends as routines do; then `onComplete` is not called. It first moves
// at the frame's next animation step.

RoutineHandle TweenValue(Component& owner, float from, float to, std::function<void(float)> apply,
                         TweenOptions options);

/// To a local position.
RoutineHandle TweenMove(Component& owner, SceneObject& object, Vec3 to, TweenOptions options);
RoutineHandle TweenMoveY(Component& owner, SceneObject& object, float to, TweenOptions options);
RoutineHandle TweenScale(Component& owner, SceneObject& object, Vec3 to, TweenOptions options);
RoutineHandle TweenFade(Component& owner, Graphic& graphic, float to, TweenOptions options);

}  // namespace hearthward
