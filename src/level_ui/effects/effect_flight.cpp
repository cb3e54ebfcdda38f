/*
 * Moves the object along a quadratic Bezier curve, a step a frame, for a subclass's routine to
 * await; the stars are left playing for the caller to stop.
 */
#include "level_ui/effects/effect_flight.h"

#include "engine/drawing/particles.h"
#include "engine/scene/scene_object.h"
#include "framework/app_timer.h"

namespace hearthward {

Routine EffectFlight::Fly(Vec3 from, Vec3 to, float arcHeight, float speed) {
    from.z = to.z;
    const float distance = glm::distance(from, to);
    // With both ends at y 0 and an arcHeight of 100, the curve peaks at 50, halfway to this point.
    const Vec3 control{(from.x + to.x) / 2, std::max(from.y, to.y) + arcHeight, to.z};

    Object().SetPosition(from);
    starParticles->Play();
    for (float travelled = 0; travelled < distance;) {
        travelled += speed * AppTimer::I().guiDTime();
        const float share = std::min(1.0f, travelled / distance);
        Object().SetPosition(glm::mix(glm::mix(from, control, share), glm::mix(control, to, share), share));
        co_await NextFrame{};
    }
    Object().SetPosition(to);
}

}  // namespace hearthward
