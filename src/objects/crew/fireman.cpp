/*
 * Adds firefighting, enemies and the cage to the jobs of a water carrier. Obstacles go through
 * Unit::AnimateWork. Against an enemy, AnimateWork only announces the arrival; the enemy answers
 * with OnRaiderReached or OnEnemyUnitReached, the horn clip plays, and its events drive the enemy
 * off and close the job. haveWater and withWeapon decide which family of clips is drawn.
 */
#include "objects/crew/fireman.h"

#include <utility>

#include "data/audio/audio_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/drawing/sprite.h"
#include "objects/enemies/enemy_unit.h"
#include "objects/enemies/raider.h"
#include "objects/obstacles/obstacle.h"
#include "simulation/actions_queue_manager.h"
#include "simulation/objects_manager.h"

namespace hearthward {
namespace {

constexpr const char* kHitState = "hit";
constexpr const char* kDouseState = "runVedro";
constexpr const char* kHonkState = "honk";

constexpr float kCageOpenTime = 0.25f;
constexpr float kCageEffectTime = 2;

}  // namespace

void Fireman::Awake() {
    Unit::Awake();
    ObjectsManager::I().AddFireman(this);
}

EnemyUnit* Fireman::TargetBeast() const {
    return target && target->IsEnemyUnit() ? target->Object().GetInChildren<EnemyUnit>() : nullptr;
}

void Fireman::RunToWorkObject(Callback<> callback) {
    // The enemy is told before the walk begins, so it can prepare while the fireman is on his way.
    if (auto* raider = dynamic_cast<Raider*>(target.Get())) raider->PrepareForFireman();
    if (EnemyUnit* beast = TargetBeast()) beast->PrepareForFireman();
    if (!NeedsWater()) AudioManager::I().PlaySound(AudioClipId::sound_fireman_start_walk);
    WaterCarrier::RunToWorkObject(std::move(callback));
}

Routine Fireman::AnimateWork(float duration, Callback<> callback) {
    // Against an enemy it is the horn's event that ends the job.
    if (auto* raider = dynamic_cast<Raider*>(target.Get())) {
        raider->FiremanReached(*this);
    } else if (EnemyUnit* beast = TargetBeast()) {
        beast->FiremanReached(*this);
    } else {
        // Set after Unit::OnWorkObjectReached has read the flag, so the fireman is not hidden. It
        // makes Unit::AnimateWork wait for WaterHitFinished and not for the duration.
        objectToWorkHaveAnimation = currentAction == ActionType::Act_Obst_Remove;
        co_await Unit::AnimateWork(duration, std::move(callback));
    }
}

void Fireman::OnRaiderReached(Raider& enemy) {
    // One horn is enough for a raider, so the others sent against him are called off.
    for (Fireman* other : ObjectsManager::I().Firemen()) {
        if (other == this || !other->HasJob() || other->target != &enemy) continue;
        // The queue must hear of it first, because CancelJob clears currentAction.
        ActionsQueueManager::I().WorkerFinishedWork(other, other->currentAction, &enemy);
        other->CancelJob();
    }
    currentRaider = enemy;
    HonkAt(enemy);
}

void Fireman::OnEnemyUnitReached(EnemyUnit& enemy) {
    currentEnemyUnit = enemy;
    HonkAt(enemy);
}

void Fireman::HonkAt(BaseObject& enemy) {
    PlayAnimation(ActionType::Act_None, kHonkState);
    LookAt(enemy.Position());
}

void Fireman::HonkOnEnemyDone() {
    // The enemy has to react before HonkFinished, since completing the job runs OnJobEnded, which
    // clears both references.
    if (currentRaider) currentRaider->RunToDie();
    if (currentEnemyUnit) currentEnemyUnit->StopAttack();
    HonkFinished();
}

void Fireman::HonkFinished() {
    // The job may have been cancelled while the clip played. Then there is nothing to complete,
    // and he just goes home.
    if (HasJob()) {
        OnWorkComplete();
    } else {
        RunToHouse();
    }
}

void Fireman::OnJobEnded() {
    WaterCarrier::OnJobEnded();
    currentRaider = nullptr;
    currentEnemyUnit = nullptr;
}

void Fireman::OnReturnedToHouse() {
    // A freed fireman walks without his weapon until he first reaches his house.
    withWeapon = true;
    Unit::OnReturnedToHouse();
}

std::string Fireman::GetAnimationNameAndEnableObjects(ActionType action, const std::string& animName) {
    std::string state = Unit::GetAnimationNameAndEnableObjects(action, animName);
    // A fire is doused, while other obstacles are struck.
    if (action == ActionType::Act_Obst_Remove) state = target && target->IsFire() ? kDouseState : kHitState;

    // What he holds is drawn into the frames, so it picks the family of clips.
    const bool isJustMoving = state == runState || state == idleState;
    // Water shows while he walks, stands or honks. In other states the weapon is drawn even if
    // withWeapon is false, so bare hands appear only when he walks or stands.
    if (haveWater && (isJustMoving || state == kHonkState)) {
        animator->SetClipPrefix("fireman_water/");
    } else {
        SetWeapon(withWeapon || !isJustMoving);
    }
    return state;
}

void Fireman::SetWeapon(bool active) {
    animator->SetClipPrefix(active ? "fireman/" : "fireman_bare/");
}

void Fireman::CallSoundAccordingToAnimation(const std::string& animName) {
    if (animName == kHitState) AudioManager::I().PlaySound(AudioClipId::sound_fireman_water);
    if (animName == kHonkState) {
        AudioManager::I().PlaySound(AudioClipId::sound_fireman_horn);
        AudioManager::I().PlaySound(AudioClipId::sound_enemy);
    }
}

void Fireman::CageOn() {
    cage->SetEnabled(true);
    // Remembered as well as shown, because each later change of animation picks the clip family
    // again.
    withWeapon = false;
    SetWeapon(false);
}

void Fireman::CageOff() {
    Destroy(Instantiate(cage_effect_template, nullptr, Position()), kCageEffectTime);
    // Moves him one level up in the scene, out of the parent that he shared while caged. He must
    // have a parent here.
    Object().SetParent(Object().Parent()->Parent());

    // Fading and shrinking run side by side for the same quarter of a second; the end of the
    // shrinking hands him on.
    TweenFade(*this, *cage, 0, {.duration = kCageOpenTime, .ease = Ease::InOutCubic});
    TweenScale(*this, cage->Object(), {0, 0, 0},
               {.duration = kCageOpenTime,
                .ease = Ease::InOutCubic,
                .onComplete = Bind(this, &Fireman::OnCageOpened)});
}

void Fireman::OnCageOpened() {
    cage->Object().localScale = {1, 1, 1};
    cage->SetEnabled(false);
    ObjectsManager::I().AddWarrior(this, true);
}

}  // namespace hearthward
