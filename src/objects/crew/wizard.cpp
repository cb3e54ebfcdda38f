/*
 * Turns building, upgrading and clearing into one cast and hangs the job's effects on it.
 * `GetAnimationNameAndEnableObjects` picks the cast state, `GetAnimationSpeed` stretches it over
 * the job, `SpawnCastEffect` acts on the target in mid-cast, and `CastEffectEnded` sets the flag
 * that lets the work finish. `OnWorkComplete` then settles what the target yields or sets free
 * before the base ends the job.
 */
#include "objects/crew/wizard.h"

#include <utility>

#include "data/audio/audio_manager.h"
#include "engine/animation/animator.h"
#include "engine/drawing/sprite.h"
#include "framework/schedule.h"
#include "level_ui/popups/work_panel.h"
#include "objects/crew/fireman.h"
#include "objects/crew/load_icon.h"
#include "objects/obstacles/catapult.h"
#include "objects/obstacles/sleepyhead.h"
#include "objects/obstacles/troll.h"
#include "simulation/boosts_manager.h"
#include "simulation/game_logic_manager.h"

namespace hearthward {
namespace {

constexpr const char* kCastState = "druidCast";

constexpr Vec3 kCastEffectOffset{0, 0, -10};
constexpr float kCastEffectTime = 4;
constexpr float kTrollDeathDelay = 1;
constexpr float kFacingThePlayer = 180;

}  // namespace

void Wizard::StartRunToWorkObject(BaseObject& objTowork) {
    AudioManager::I().PlaySound(AudioClipId::sound_druid_start_walk);
    Unit::StartRunToWorkObject(objTowork);
}

std::string Wizard::GetAnimationNameAndEnableObjects(ActionType action, const std::string& animName) {
    using enum ActionType;
    // `AnimateWork` also uses this choice to tell a cast from other work, so an action added here
    // gets the cast's ending too.
    const bool isSpell = action == Act_Obj_Build || action == Act_Obj_Upgrade || action == Act_Obst_Remove;
    return isSpell ? kCastState : Unit::GetAnimationNameAndEnableObjects(action, animName);
}

float Wizard::GetAnimationSpeed(const std::string& animName) const {
    if (animName != kCastState || !HasJob()) return Unit::GetAnimationSpeed(animName);
    // `WorkTime` leaves the boost out, so it is multiplied in here. A clip of 4 seconds for a job
    // of 8 plays at 0.5; with a coefficient of 2 it plays at 1 and is over in 4 seconds.
    return animator->LengthOf(kCastState) * BoostsManager::I().WorkSpeedCoeff() / WorkTime();
}

// Not a coroutine itself: the flag and the panel's event are set during the call, before the
// base's routine is handed back. The panel's timer is thus another way to end the cast.
Routine Wizard::AnimateWork(float duration, Callback<> callback) {
    objectToWorkHaveAnimation = GetAnimationNameAndEnableObjects(currentAction, {}) == kCastState;
    if (currWorkPanel) currWorkPanel->TimerCallEvent = Bind(this, &Wizard::CastEffectEnded);
    return Unit::AnimateWork(duration, std::move(callback));
}

void Wizard::SpawnCastEffect() {
    if (!target) return;
    AudioManager::I().PlaySound(AudioClipId::sound_druid_cast);
    // `Destroy` is called at once but with a delay, so the effect lasts 4 seconds. It has no
    // parent and does not move with the wizard.
    Destroy(Instantiate(effect_cast, nullptr, target->Position() + kCastEffectOffset), kCastEffectTime);

    if (auto* sleepyhead = dynamic_cast<Sleepyhead*>(target.Get())) sleepyhead->PlayDeathAnim();

    // The boost shortens the wait with the cast, or the troll would be gone before his butterflies came.
    if (auto* troll = dynamic_cast<Troll*>(target.Get()))
        Schedule::Action(Bind(troll, &Troll::PlayDeathAnim),
                         kTrollDeathDelay / BoostsManager::I().WorkSpeedCoeff(), true);
}

void Wizard::OnWorkComplete() {
    if (target) {
        if (target->IsResource()) AudioManager::I().PlaySound(AudioClipId::sound_resources_picked);

        const ResourcesAmount reward = GameLogicManager::I().GetReward(currentAction, target);
        // Only a find is shown as a load, but any reward with resources sends him home.
        if (reward.trouvaille > 0) ShowLoad(*ico_res, reward);
        if (reward.haveResources()) needToReturnHomeAfterWork = true;

        // Either search may come up empty, and then nothing is set off.
        Catapult* catapult = target->IsCatapultedObjects() ? Catapult::FindCatapult(target) : nullptr;
        if (catapult) catapult->Activate();
        Fireman* captive = target->IsHumanWarrior() ? target->Object().GetInChildren<Fireman>() : nullptr;
        if (captive) captive->CageOff();
    }
    Unit::OnWorkComplete();
}

void Wizard::OnReturnedToHouse() {
    ico_res->SetEnabled(false);
    modelTransform->localRotation.y = kFacingThePlayer;
    Unit::OnReturnedToHouse();
}

}  // namespace hearthward
