/*
 * Starts a decoration's animation after a random wait, at the start and on each map update,
 * provided the level is reached.
 */
#include "frontend/map/map_environment_object.h"

#include "data/player.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "frontend/map/meta_map_manager.h"

namespace hearthward {

void MapEnvironmentObject::Start() {
    MetaMapManager::I().OnMapButtonUpdate.Add(Bind(this, &MapEnvironmentObject::HandleOnMapButtonUpdate));
    HandleOnMapButtonUpdate();
    envObject->SetActive(true);
}

void MapEnvironmentObject::HandleOnMapButtonUpdate() {
    // With a levelNum of 5, a player who has reached level 4 leaves it still.
    if (!anim || Player::I().MaxAvailableLevel() < levelNum) return;
    // Drops a wait still pending from an earlier update, so that only one routine drives the
    // animation.
    StopAllRoutines();
    StartRoutine(EI_AnimDelay());
}

Routine MapEnvironmentObject::EI_AnimDelay() {
    // Each in its own time, or they would all flicker in step.
    constexpr float kLongestDelay = 2;
    anim->Stop();
    co_await Seconds{RandomFloat(0, kLongestDelay)};
    anim->Play();
}

}  // namespace hearthward
