#pragma once

#include <memory>
#include <vector>

#include "data/action_type.h"
#include "data/resources_amount.h"
#include "framework/singleton.h"

namespace hearthward {

class BaseObject;
class House;
class Unit;

/// The player's orders, one to a target. An order is paid when it is given, is manned in turn from the
/// nearest houses, and stays open until its crew has finished or it is cancelled and refunded.
class ActionsQueueManager final : public zvLocalSingletonBehaviour<ActionsQueueManager> {
public:
    static constexpr int MaxActionsInQueue = 10;

    struct Action {
        ResourcesAmount cost;
        ResourcesAmount reward;
        Ref<BaseObject> target;
        ActionType action = ActionType::Act_None;

        /// The units that were sent and have not finished.
        std::vector<Ref<Unit>> usedWorkers;
        ResourcesAmount usedWorkersCountByType;

        Ref<SceneObject> gui_checkmark;
        Ref<SceneObject> gui_circle;
    };
    using Actions = std::vector<std::shared_ptr<Action>>;

    /// The actions that still want units, in the order given.
    const Actions& ActionsQueue() const { return actionsQueue; }

    /// The actions for which a unit has set out. One that is partly manned is in both lists.
    const Actions& ActionsInProgress() const { return actionsInProgress; }

    /// The open action on the target, waiting or in progress; null when there is none.
    const Action* FindAction(const BaseObject* target) const;
    bool HasAction(const BaseObject* target) const { return FindAction(target) != nullptr; }

    void AddAction(ActionType actType, BaseObject* target, bool ignoreOther = false);

    /// Cancels and refunds an action, unless a unit has set out for it.
    void RemoveAction(ActionType actType, BaseObject* target);

    void WorkerArrived(Unit* worker, ActionType actType, BaseObject* target);
    void WorkerFinishedWork(Unit* worker, ActionType actType, BaseObject* target);

    /// One unit gives up, which ends the job for all: it is refunded, and its whole crew is called off.
    void WorkerCancelledWork(Unit* worker, ActionType actType, BaseObject* target);

    Template template_checkmark;
    Template template_circle;

private:
    void Update() override;

    bool Accepts(const BaseObject& target, bool ignoreOther) const;
    void DropActionsWithoutTarget();
    void Dispatch(const std::shared_ptr<Action>& action);
    bool Send(House& house, const std::shared_ptr<Action>& action);
    void Begin(const std::shared_ptr<Action>& action);
    void Cancel(const std::shared_ptr<Action>& action);
    void Close(const std::shared_ptr<Action>& action);

    Actions actionsQueue;
    Actions actionsInProgress;
};

}  // namespace hearthward
