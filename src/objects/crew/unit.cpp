/*
 * Takes a unit through a job and home again. StartRunToWorkObject stores the target and starts the
 * walk, OnWorkObjectReached starts AnimateWork, and OnWorkComplete reports to the queue, collects
 * the reward and sends the unit home, where DeliverReward pays it in. CancelJob and GiveUpJob
 * leave this path early. curRunroutine holds the walk and jobRoutine the work, so each can be
 * stopped by itself. currentAction must hold the job's action by the time the unit arrives, and
 * stays set until EndJob.
 */
#include "objects/crew/unit.h"

#include <utility>

#include "data/audio/audio_manager.h"
#include "data/objects_data_manager.h"
#include "data/player.h"
#include "engine/animation/animator.h"
#include "framework/app_timer.h"
#include "framework/schedule.h"
#include "level_ui/popups/work_panel.h"
#include "objects/buildings/building_area.h"
#include "objects/buildings/house.h"
#include "objects/obstacles/catapult.h"
#include "objects/pile_worth.h"
#include "simulation/actions_queue_manager.h"
#include "simulation/boosts_manager.h"
#include "simulation/game_logic_manager.h"
#include "simulation/objects_manager.h"
#include "simulation/path_point.h"

namespace hearthward {
namespace {

using enum ActionType;

constexpr float kStunTime = 5;

BaseMapObject* AsWorkable(BaseObject* object) {
    return dynamic_cast<BaseMapObject*>(object);
}

void PlayArrivalSound(const BaseObject& target, ActionType action) {
    if (target.IsFire()) AudioManager::I().PlaySound(AudioClipId::sound_fight_fire);
    if (action == Act_Obj_Build || action == Act_Obj_Upgrade ||
        (action == Act_Obst_Remove && target.IsRemove()))
        AudioManager::I().PlaySound(AudioClipId::sound_building);
}

}  // namespace

void Unit::OnEnable() {
    ApplyBoosts();
}

float Unit::curRunSpeed() const {
    return RunSpeed * BoostsManager::I().MovementSpeedCoeff();
}

float Unit::GetAnimationSpeed(const std::string& animName) const {
    // Standing still ignores boosts. Running follows the movement boost, and other clips follow
    // the work boost.
    if (animName == idleState) return DefaultAnimatorSpeed;
    const BoostsManager& boosts = BoostsManager::I();
    return DefaultAnimatorSpeed *
           (animName == runState ? boosts.MovementSpeedCoeff() : boosts.WorkSpeedCoeff());
}

void Unit::ApplyBoosts() {
    animator->speed = GetAnimationSpeed(animator->State());
    if (effect_speedBoost)
        effect_speedBoost->SetActive(BoostsManager::I().IsWorking(BoostsManager::BoostType::MovementSpeed));
}

void Unit::StartRunToWorkObject(BaseObject& objTowork) {
    target = objTowork;
    isFree = false;
    RunToWorkObject(Bind(this, &Unit::OnWorkObjectReached));
}

Route Unit::GetPathToObject(BaseObject& obj) {
    Route route = BaseMoveableObject::GetPathToObject(obj);
    // The stop before the last, from which the object is approached: B on the route A, B, C. A
    // route with a single stop gives that stop.
    const Waypoint before = route[route.size() > 1 ? route.size() - 2 : 0];
    const bool isNextStage = objectPathPoint && objectPathPoint->Blocker() == &obj;
    // For the next stage of the same object the unit already stands on the blocked node, so the
    // bank noted earlier must be kept.
    if (!isNextStage) previousPoint = before.node ? before.node : objectPathPoint;

    // Given up before the search, so that the unit's own old claim does not stand in its way.
    Release(workPoint);
    workPoint = obj.GetClosestFreeWorkPoint({before.position, 0}, unitType);
    if (!workPoint) return route;

    workPoint->SetCurrentWorker(this);
    // The work point replaces the object's own stop: A, B, C becomes A, B, work point. A single
    // stop is kept, and the work point follows it.
    if (route.size() > 1) route.pop_back();
    route.push_back({workPoint->Position()});
    return route;
}

Route Unit::GetPathToPoint(PathPoint* point) {
    Route route = BaseMoveableObject::GetPathToPoint(point);
    const BaseObject* blocker = objectPathPoint ? objectPathPoint->Blocker() : nullptr;
    // The unit stands on a node that is still blocked, and the route would leave it by another
    // side than the one it came from. Comparing the point with the unit's node first matters,
    // because a route to its own node may have no second stop.
    const bool leadsThrough = blocker && !blocker->IsResource() && previousPoint && point &&
                              point != objectPathPoint && route[1].node != previousPoint;
    if (!leadsThrough) return route;

    // Planning again from the near side keeps the unit from crossing what it has not cleared.
    objectPathPoint = previousPoint;
    return BaseMoveableObject::GetPathToPoint(point);
}

void Unit::Release(Ref<WorkPoint>& point) const {
    // The point may have passed to another unit meanwhile, whose claim must not be wiped.
    if (point && point->CurrentWorker() == this) point->SetCurrentWorker(nullptr);
    point = nullptr;
}

void Unit::RunToWorkObject(Callback<> callback) {
    curRunroutine.Stop();
    // The route is worked out in this call, so the work point is reserved before the routine takes
    // its first step.
    curRunroutine = StartRoutine(WalkToWork(std::move(callback), GetPathToObject(*target)));
}

Routine Unit::WalkToWork(Callback<> callback, Route path) {
    // Even a unit that stands at its work point must not arrive before the queue has noted that it was sent.
    PlayAnimation();
    co_await EndOfFrame{};
    co_await RunToObject(std::move(callback), std::move(path), target);
}

void Unit::OnWorkObjectReached() {
    // The target can vanish during the walk. OnWorkComplete copes with an empty target and still
    // closes the job.
    if (!target) return OnWorkComplete();
    if (const auto* catapult = dynamic_cast<Catapult*>(target.Get());
        catapult && !catapult->IsBroken() && catapult->Target()) {
        // A working catapult is only the place to stand. From here on the work time, the reward
        // and the reports concern what it shoots at.
        target = catapult->Target();
    }

    // A stop signal left from before would end animated work at once.
    needToStopWork = false;
    if (BaseMapObject* workable = AsWorkable(target)) workable->WorkerArrived(this);
    ActionsQueueManager::I().WorkerArrived(this, currentAction, target);

    // The object's own animation shows the work.
    if (objectToWorkHaveAnimation) SetVisibleCharacterModel(false);

    PlayArrivalSound(*target, currentAction);
    jobRoutine = StartRoutine(AnimateWork(WorkTime(), Bind(this, &Unit::OnWorkComplete)));
}

float Unit::WorkTime() const {
    if (!target) return GameConsts::GetActionTime(currentAction);

    const auto* plot = dynamic_cast<BuildingArea*>(target.Get());
    // A plot is timed by the building that will stand on it.
    const ObjectType kind =
        plot && currentAction == Act_Obj_Build ? plot->objToBuild : target->GetObjectType();
    // The table comes first; zero or less falls through to the general time for the action.
    if (const int seconds = ObjectsDataManager::I().GetActionTime(kind, currentAction); seconds > 0)
        return static_cast<float>(seconds);

    const bool isPickingUp = currentAction == Act_Obst_Remove && target->IsResource();
    return GameConsts::GetActionTime(isPickingUp ? Act_Res_Take : currentAction);
}

Routine Unit::AnimateWork(float duration, Callback<> callback) {
    PlayIdle();

    // Those who shoot at a gate take turns, and need no company.
    const bool isSiege = target->IsCatapultedObjects();
    // Held apart from target and tested on each step, so the wait also ends if the site
    // disappears.
    const Ref<BaseMapObject> site = AsWorkable(target);
    while (site && !isSiege && !site->IsAllWorkersArrived()) co_await PhysicsStep{};
    while (isStunned) co_await NextFrame{};

    PlayAnimation(currentAction);
    // Shooting is ended by the clock, so the loop below must not wait for a stop signal.
    if (isSiege) objectToWorkHaveAnimation = false;

    float elapsed = 0;
    // Animated work ends on needToStopWork, other work on time, and both end if the target
    // vanishes.
    while (target && (objectToWorkHaveAnimation ? !needToStopWork : elapsed < duration)) {
        co_await EndOfFrame{};
        // A stunned unit gains no time. With a work coefficient of 2, a job of 10 seconds takes 5.
        if (!isStunned) elapsed += AppTimer::I().gameDTime() * BoostsManager::I().WorkSpeedCoeff();
        ShowTimeLeft(duration - elapsed);
    }
    callback();
}

void Unit::ShowTimeLeft(float seconds) const {
    if (currWorkPanel) currWorkPanel->UpdateTimer(seconds);
}

void Unit::OnWorkComplete() {
    // The object and the queue are told while currentAction is still set, since EndJob clears it.
    if (BaseMapObject* workable = AsWorkable(target)) workable->WorkFinished(this, currentAction);

    // A bridge may have stages left, so its builder still belongs to the bank that he came from.
    if (target && target->Is(GameConsts::IsObst_Bridge) && previousPoint) objectPathPoint = previousPoint;

    ActionsQueueManager::I().WorkerFinishedWork(this, currentAction, target);
    if (target) {
        // The reward is only carried for now and reaches the wallet at home, so several jobs in a
        // row add up.
        currReward.AddResources(RewardForWork());
        if (target->IsHumanWarrior()) AudioManager::I().PlaySound(AudioClipId::sound_humanWarrior);
    }

    EndJob();
    // Skips the chance of a new job. The flag is cleared as it is read, so it holds for one
    // return.
    if (std::exchange(needToReturnHomeAfterWork, false)) return RunToHouse();

    // Until the scheduler's next step the queue may send the unit straight on.
    isFree = true;
    PlayIdle();
    // If a new job has come by then, RunToHouse sees it and does nothing.
    Schedule::Action(Bind(this, &Unit::RunToHouse), 0, true);
}

ResourcesAmount Unit::RewardForWork() const {
    ResourcesAmount reward;
    const auto* pile = target->IsResource() ? dynamic_cast<Obstacle*>(target.Get()) : nullptr;
    // A produced pile pays its own worth, other work pays the reward of its action, and building
    // pays nothing.
    if (pile && pile->creator != ObjectType::Obj_None) {
        reward = WorthOf(*pile);
    } else if (currentAction != Act_Obj_Build) {
        reward = GameLogicManager::I().GetReward(currentAction, target);
    }
    // The multiplier touches these four amounts only: with a multiplier of 2, 3 food become 6,
    // while firemen and finds stay as they are.
    for (int* amount : {&reward.food, &reward.wood, &reward.stone, &reward.gem})
        *amount *= target->RewardMultiplier();
    return reward;
}

void Unit::EndJob() {
    jobRoutine.Stop();
    Release(workPoint);
    currWorkPanel = nullptr;
    currentAction = Act_None;
    needToStopWork = false;
    objectToWorkHaveAnimation = false;

    // A passenger stays hidden until the cableway sets him down.
    if (!isRunPaused) SetVisibleCharacterModel(true);
    // Comes last, when the job's fields are already reset. target is not cleared, so subclasses
    // can still read it.
    OnJobEnded();
}

void Unit::CancelJob() {
    curRunroutine.Stop();

    // A passenger who has not been carried over yet gets off where he went in, and goes home from there.
    GetOffCabin();

    // What was not cleared still blocks its node, so the way home starts on this side of it.
    const bool isAtTarget = target && target->ObjectPathPoint() == objectPathPoint;
    if (isAtTarget && previousPoint) objectPathPoint = previousPoint;
    // The unit is going home anyway, and a flag left set would cut short the job after this one.
    needToReturnHomeAfterWork = false;
    EndJob();
    RunToHouse();
}

void Unit::GiveUpJob() {
    // Reported before CancelJob, which would clear the action that the queue is given.
    ActionsQueueManager::I().WorkerCancelledWork(this, currentAction, target);

    // The queue has called this unit off with the rest, unless it had closed the job already.
    if (HasJob()) CancelJob();
}

void Unit::RunToHouse() {
    // A stunned unit is sent later by EndStun, and one with a job when that job ends.
    if (HasJob() || isStunned || isAtHome) return;
    if (!objectHouse) return PlayIdle();

    // To the door: the house's work points are kept for those who come to build on it.
    StartRunToObject(Bind(this, &Unit::OnReturnedToHouse), GetPathToPoint(objectHouse->ObjectPathPoint()),
                     objectHouse);
}

void Unit::OnReturnedToHouse() {
    isFree = true;
    PlayIdle();
    // A wizard stays active at home; other units vanish into the house.
    if (unitType != ResourceType::Res_Wizard) Object().SetActive(false);
    if (objectHouse) objectHouse->HandleWorkerReturnedHome(this);
    DeliverReward();
    unitReturnedHome_event.Raise();
}

void Unit::DeliverReward() {
    // Emptying the load as it is taken means that it is paid once.
    ResourcesAmount reward = std::exchange(currReward, {});

    // A warrior whom a wizard has freed brings himself.
    if (unitType == ResourceType::Res_Wizard) reward.fireman = 0;

    // Finds are paid out separately and removed first, so a load of nothing else ends at the next
    // check.
    if (std::exchange(reward.trouvaille, 0) > 0) GameLogicManager::I().AddRewardForTrouvaille(objectHouse);
    if (!reward.haveResources()) return;
    // The wallet has to count new firemen before the houses below take in those that it has free.
    Player::I().AddResources(reward, Position());
    if (reward.fireman == 0) return;

    // A warrior's own house has the first claim on him.
    if (objectHouse && objectHouse->IsFiremanHouse()) objectHouse->DeInit(false, 0);
    ObjectsManager::I().DeInitRaptors();
    ObjectsManager::I().MoveWarriors();
}

void Unit::StopBeforeStun() {
    isRunPaused = true;
    isStunned = true;
    // Noted before PlayIdle replaces it, so that EndStun can restore it.
    animationBeforeStun = CurrentState();
    PlayIdle();
}

void Unit::DoStun() {
    if (unitType == ResourceType::Res_Worker) {
        PlayAnimation(Act_None, "Stun");
    } else {
        PlayIdle();
    }
    if (effect_stun) effect_stun->SetActive(true);
    Schedule::Action(Bind(this, &Unit::EndStun), kStunTime, true);
}

void Unit::EndStun() {
    // Both flags must fall before RunToHouse, which refuses a stunned unit.
    isStunned = false;
    isRunPaused = false;
    if (effect_stun) effect_stun->SetActive(false);
    PlayAnimation(Act_None, animationBeforeStun);
    // A paused walk goes on by itself. Without one, the unit heads home unless it still has a job,
    // whose timer then resumes.
    if (!curRunroutine.IsRunning()) RunToHouse();
}

}  // namespace hearthward
