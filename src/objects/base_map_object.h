#pragma once

#include <vector>

#include "engine/core/event.h"
#include "objects/base_object.h"

namespace hearthward {

class BuildingAnimation;
class BuildingAnimationAnimator;
class EffectBase;
class WorkPanel;

/// A map object that the crew works on. It takes the player's taps, owns the work points, and runs a job from
/// the first unit's arrival to the last unit's end.
class BaseMapObject : public BaseObject {
public:
    void Init(ObjectType objType) override;
    WorkPoint* GetClosestFreeWorkPoint(Vec3 workerPosition, ResourceType unitType) override;

    void HandleOnClick();
    virtual void HideInfoPanel();

    void WorkerArrived(Unit* worker);
    bool IsAllWorkersArrived() const;

    /// Each unit calls it; the last one's call applies the job's result.
    virtual void WorkFinished(Unit* worker, ActionType action);

    /// Forgets the running job: its countdown, its dust, and who had arrived.
    void WorkCancelled();

    /// Whether an action on the object is open.
    bool IsInTaskQueue() const { return currentAction_passive != ActionType::Act_None; }

    /// Swells by up to half of `deltaScale` and shrinks back, over `time` plain seconds.
    void SmoothHighlight(float deltaScale, float time);

    std::vector<Ref<WorkPoint>> workPoints;

    /// Makes `Init` add work points beside the picture, on every road that leads to it.
    bool standsOnRoad = false;

    /// How many units the running job needs.
    int neededWorkers = 0;

    Ref<BuildingAnimation> workAnim;
    Ref<BuildingAnimationAnimator> workAnimator;

    /// Raised for each unit that finishes here.
    Event<> workFinished_event;

protected:
    void Awake() override;
    void Update() override;

    virtual void ShowInfoPanel();

    /// The dust that ends a building job.
    virtual void ShowBuildingEnd();

    /// Where effects on this object are made.
    Vec3 EffectPosition() const;

    void PlayWorkAnimation();
    void StopWorkAnimation();

private:
    void AddRoadsideWorkPoints();
    void OnWorkAnimFinished();
    void EndJob();
    void ShowWorkPanel(Unit& worker);
    void Create_StartWorkEffect();
    void Create_EndWorkEffect();
    Routine Highlight(float deltaScale, float time);

    std::vector<Ref<Unit>> workingCrew;  // Those who have arrived and not finished.
    int arrivedCount = 0;
    Ref<WorkPanel> currWorkPanel;
    Ref<EffectBase> effect;
    RoutineHandle highlight;
    bool isNeedShowInfo = false;
    bool isInfoShowed = false;
};

}  // namespace hearthward
