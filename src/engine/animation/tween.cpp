/*
 * The tween functions wrap a setter and hand it to one shared routine, `Run`, started on the
 * owner. `Run` turns elapsed time into an eased share of the way, and the setter blends from the
 * start value to the goal by that share.
 */
#include "engine/animation/tween.h"

#include <glm/gtx/easing.hpp>

#include "engine/core/time.h"
#include "engine/drawing/graphic.h"

namespace hearthward {
namespace {

/// Ends early when `target` is destroyed.
Routine Run(Ref<Trackable> target, std::function<void(float)> applyShare, TweenOptions options) {
    float elapsed = 0;
    // The body comes before the test, so a duration of zero still applies the final value, one
    // step later.
    do {
        co_await AnimationStep{};
        // Checked after the wait and before the setter, which may write into the target through a
        // reference.
        if (!target) co_return;
        elapsed += FrameTime();
        // Past the end the share is exactly 1, so the value lands on its goal: with a duration of
        // 0.25, an elapsed 0.3 gives 1. It also keeps a zero duration from being divided by.
        applyShare(elapsed < options.duration ? Eased(options.ease, elapsed / options.duration) : 1);
        options.onUpdate();
    } while (elapsed < options.duration);
    options.onComplete();
}

template <class Value>
RoutineHandle TweenField(Component& owner, Trackable& target, Value& field, Value to, TweenOptions options) {
    // The start value is copied when the tween is made, not at its first step. The field is held
    // by reference, so it must live as long as `target`.
    const auto apply = [&field, from = field, to](float share) { field = glm::mix(from, to, share); };
    return owner.StartRoutine(Run(target, apply, std::move(options)));
}

}  // namespace

float Eased(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::InOutSine: return glm::sineEaseInOut(t);
        case Ease::InOutCubic: return glm::cubicEaseInOut(t);
        case Ease::InCubic: return glm::cubicEaseIn(t);
        case Ease::OutCubic: return glm::cubicEaseOut(t);
        case Ease::OutQuint: return glm::quinticEaseOut(t);
        // The two back eases leave 0..1 on the way, so a tweened value can pass beyond its ends.
        case Ease::InBack: return glm::backEaseIn(t);
        case Ease::OutBack: return glm::backEaseOut(t);
        case Ease::Linear: break;
    }
    return t;
}

RoutineHandle TweenValue(Component& owner, float from, float to, std::function<void(float)> apply,
                         TweenOptions options) {
    auto applyShare = [from, to, apply = std::move(apply)](float share) {
        apply(std::lerp(from, to, share));
    };
    // There is no object to watch here, so the owner stands as the target.
    return owner.StartRoutine(Run(owner, std::move(applyShare), std::move(options)));
}

RoutineHandle TweenMove(Component& owner, SceneObject& object, Vec3 to, TweenOptions options) {
    return TweenField(owner, object, object.localPosition, to, std::move(options));
}

RoutineHandle TweenMoveY(Component& owner, SceneObject& object, float to, TweenOptions options) {
    // Blends y alone, leaving x and z free to be changed meanwhile.
    return TweenField(owner, object, object.localPosition.y, to, std::move(options));
}

RoutineHandle TweenScale(Component& owner, SceneObject& object, Vec3 to, TweenOptions options) {
    return TweenField(owner, object, object.localScale, to, std::move(options));
}

RoutineHandle TweenFade(Component& owner, Graphic& graphic, float to, TweenOptions options) {
    return TweenField(owner, graphic, graphic.color.a, to, std::move(options));
}

}  // namespace hearthward
