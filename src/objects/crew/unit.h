#pragma once

#include "data/resources_amount.h"
#include "engine/core/event.h"
#include "objects/base_moveable_object.h"

namespace hearthward {

class House;
class WorkPanel;
class WorkPoint;

/// A member of the crew. Its house sends it to an object, where it takes a work point, waits for the rest of
/// the job's crew and works; then it brings the reward home, unless it is sent on to another job first.
class Unit : public BaseMoveableObject {
public:
    bool IsFree() const { return isFree; }

    /// From being sent until its share of the work is done or called off.
    bool HasJob() const { return currentAction != ActionType::Act_None; }

    /// The house sets `currentAction` first.
    virtual void StartRunToWorkObject(BaseObject& objTowork);

    /// Does nothing while the unit has a job, is stunned or is at home.
    virtual void RunToHouse();

    /// Drops the job, lets go of all that it held for it and goes home. It tells nobody: the action queue
    /// calls this on each member of a cancelled job's crew.
    void CancelJob();

    /// Brings the animation's speed and the trail in line with the boosts that are working.
    void ApplyBoosts();

    virtual void StopBeforeStun();
    virtual void DoStun();

    float curRunSpeed() const override;
    float GetAnimationSpeed(const std::string& animName) const override;

    /// Reserves a work point of the object and ends there; with none free it ends on the object's node.
    Route GetPathToObject(BaseObject& obj) override;

    /// From an obstacle that has stages left, it leads away by the side that the unit came from.
    Route GetPathToPoint(PathPoint* point) override;

    Ref<SceneObject> effect_stun;
    Ref<SceneObject> effect_speedBoost;

    ResourceType unitType = ResourceType::Res_Worker;
    Ref<House> objectHouse;
    bool isAtHome = false;
    ActionType currentAction = ActionType::Act_None;

    /// Empty when the object had none free.
    Ref<WorkPoint> workPoint;
    Ref<WorkPanel> currWorkPanel;

    /// The work ends when an animation sets `needToStopWork`, not when its time is up.
    bool objectToWorkHaveAnimation = false;
    bool needToStopWork = false;

    /// All that the unit has earned since it was last at home.
    ResourcesAmount currReward;

    Event<> unitReturnedHome_event;

protected:
    void OnEnable() override;

    virtual void RunToWorkObject(Callback<> callback);
    virtual void OnWorkObjectReached();
    virtual Routine AnimateWork(float duration, Callback<> callback);
    virtual void OnWorkComplete();
    virtual void OnReturnedToHouse();

    /// The job is over, done or not: the place to let go of what was held for it.
    virtual void OnJobEnded() {}

    /// Cancels the job for its whole crew, and has its price refunded.
    void GiveUpJob();

    /// The seconds that the job takes without a boost.
    float WorkTime() const;
    void ShowTimeLeft(float seconds) const;

    /// Frees the point if this unit holds it, and forgets it.
    void Release(Ref<WorkPoint>& point) const;

    bool isFree = true;
    bool needToReturnHomeAfterWork = false;

    /// Whichever step of the job is not a walk.
    RoutineHandle jobRoutine;

private:
    Routine WalkToWork(Callback<> callback, Route path);
    ResourcesAmount RewardForWork() const;
    void EndJob();
    void DeliverReward();
    void EndStun();

    /// The last node before the target's.
    PathPoint* previousPoint = nullptr;
    bool isStunned = false;
    std::string animationBeforeStun;
};

}  // namespace hearthward
