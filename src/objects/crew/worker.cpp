/*
 * Chooses the worker's clips, shows his load, plays his tools' effects and handles a claw's grip.
 * The load icon is also state: `OnWorkComplete` shows it, `GetAnimationNameAndEnableObjects` reads
 * it to pick the carrying clips, and `OnReturnedToHouse` hides it. `Attack` halts the worker but
 * leaves `currentAction` alone, so that `GoHome`, which must follow, can tell whether there is a
 * job to give up.
 */
#include "objects/crew/worker.h"

#include "data/audio/audio_manager.h"
#include "engine/animation/animator.h"
#include "engine/drawing/sprite.h"
#include "level_ui/effects/effect_manager.h"
#include "objects/buildings/house.h"
#include "objects/crew/load_icon.h"
#include "objects/darkness/bonfire_fire.h"
#include "simulation/game_logic_manager.h"

namespace hearthward {
namespace {

constexpr const char* kAxeState = "Pet_Build";
constexpr const char* kHammerState = "Pet_Build2";
constexpr const char* kPickState = "Pet_Pick";

constexpr float kEffectNearness = 20;

// The checks run in order, so an obstacle that passes the one for wood gets the axe whatever else
// it is. One that passes neither gets the hammer.
const char* StateForClearing(const BaseObject& obstacle) {
    if (obstacle.Is(GameConsts::IsObst_Wood | GameConsts::IsWood)) return kAxeState;
    if (obstacle.Is(GameConsts::IsObst_Stone | GameConsts::IsStone | GameConsts::IsBonfire))
        return kPickState;
    return kHammerState;
}

}  // namespace

void Worker::StartRunToWorkObject(BaseObject& objTowork) {
    AudioManager::I().PlaySound(AudioClipId::sound_worker_start_walk);
    // `Attack` switches the body off, so a worker who was caught can be caught again only after he
    // is next sent out.
    _collider->SetActive(true);
    Unit::StartRunToWorkObject(objTowork);
}

void Worker::OnWorkComplete() {
    if (target) {
        if (target->IsResource()) AudioManager::I().PlaySound(AudioClipId::sound_resources_picked);

        const ResourcesAmount reward = GameLogicManager::I().GetReward(currentAction, target);
        if (reward.haveResources()) ShowLoad(*ico_res, reward);
        // Work on his own house or on a well sends him home even when there is nothing to carry.
        if (reward.haveResources() || target.Get() == objectHouse.Get() || target->IsWaterColumn())
            needToReturnHomeAfterWork = true;

        // The target may be a bonfire without this component, and then there is nothing to light.
        auto* fire = target->IsBonfire() ? target->Object().Get<ZqBonfireFire>() : nullptr;
        if (fire) fire->BonfireIgnition();
    }
    Unit::OnWorkComplete();
}

void Worker::OnReturnedToHouse() {
    ico_res->SetEnabled(false);
    Unit::OnReturnedToHouse();
}

// Asking for a name also sets the clip prefix, so a load that appears or goes changes the clips
// only from the next call on. An obstacle that is already gone falls back to the hammer.
std::string Worker::GetAnimationNameAndEnableObjects(ActionType action, const std::string& animName) {
    // There are no clips of a loaded worker being stunned.
    animator->SetClipPrefix(ico_res->IsEnabled() && animName != "Stun" ? "worker_carry/" : "worker/");

    switch (action) {
        case ActionType::Act_Obj_Build:
        case ActionType::Act_Obj_Upgrade: return kHammerState;
        case ActionType::Act_Obj_Work: return kPickState;
        case ActionType::Act_Obst_Remove: return target ? StateForClearing(*target) : kHammerState;
        default: return Unit::GetAnimationNameAndEnableObjects(action, animName);
    }
}

void Worker::Attack() {
    PlayIdle();
    _collider->SetActive(false);
    isFree = false;
    // Holds the walk where it is instead of ending it; `GoHome` has to clear this, or he would not
    // move again.
    isRunPaused = true;
    needToReturnHomeAfterWork = true;

    // He drops his work, even one that waits for its animation. None of it is paid for: the claw's letting
    // go calls the job off.
    needToStopWork = true;
    jobRoutine.Stop();
}

void Worker::GoHome() {
    isRunPaused = false;
    needToReturnHomeAfterWork = false;
    // `RunToHouse` does nothing while there is a job, so a worker who has one must go through
    // `GiveUpJob`, which cancels it for the whole crew.
    if (HasJob()) {
        GiveUpJob();
    } else {
        RunToHouse();
    }
}

void Worker::Strike(EffectType effect, AudioClipId sound) const {
    // A negative turn means that he faces left, and the offset is mirrored: a `toolOffset` of {30,
    // 12} strikes at -30, 12. The height stays the same.
    const bool facesLeft = modelTransform->localRotation.y < 0;
    const Vec3 offset{facesLeft ? -toolOffset.x : toolOffset.x, toolOffset.y, -kEffectNearness};
    EffectManager::I().CreateEffect(effect, Position() + offset, nullptr, true);
    AudioManager::I().PlaySound(sound);
}

void Worker::Spawn_PickEffect() {
    Strike(EffectType::kEffect_StoneDestruction, AudioClipId::sound_worker_mine);
}

void Worker::Spawn_HummerEffect() {
    Strike(EffectType::kEffect_WorkSpark, AudioClipId::sound_worker_build);
}

void Worker::Spawn_AxeEffect() {
    Strike(EffectType::kEffect_WoodDestruction, AudioClipId::sound_worker_cut);
}

// Has no effect to place, so it does not go through `Strike`.
void Worker::Spawn_TakeEffect() {
    AudioManager::I().PlaySound(AudioClipId::sound_farming_resources);
}

}  // namespace hearthward
