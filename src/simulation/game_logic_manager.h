#pragma once

#include <span>

#include "data/action_type.h"
#include "data/resources_amount.h"
#include "engine/core/event.h"
#include "framework/singleton.h"

namespace hearthward {

class BaseMapObject;
class BaseObject;

/// Decides what a tap on a map object means: which action it offers, at what price, and whether it is queued
/// or refused with a warning. It also carries the events that the rest of the level listens to.
///
/// Where an object may be null, null stands for the selected object.
class GameLogicManager final : public zvLocalSingletonBehaviour<GameLogicManager> {
public:
    BaseObject* SelectedObject() const { return selectedObject; }

    /// Selecting is tapping: it queues or cancels the object's action, also when it was selected already.
    void SetSelectedObject(BaseObject* obj);
    void SelectObject(BaseObject* obj) { SetSelectedObject(obj); }
    void ResetSelectedObject() { SetSelectedObject(nullptr); }

    ActionType GetAvailableAction(const BaseObject* obj, bool ignoreCurrentAction = false) const;

    /// What a tap asks for: the available action, or speeding up a producer that offers nothing else.
    ActionType GetTapAction(const BaseObject* obj) const;

    ResourcesAmount GetResourcesAmountForAction(ActionType action, const BaseObject* obj = nullptr) const;
    ResourcesAmount GetWorkersAmountForAction(const BaseObject* objToWork, ActionType action) const;
    ResourcesAmount GetReward(ActionType action, const BaseObject* obj) const;

    bool PathExists(ActionType action, const BaseObject* objToWork = nullptr) const;

    /// Whether the wallet covers the price. For a sprout without a well it is false; no warning shows.
    bool CheckIfActionCanBeDone(ActionType action, BaseObject* obj = nullptr) const;

    /// True for a fire or a sprout while no fireman can reach a working well.
    bool LacksWell(const BaseObject& obj) const;

    void AfterObjectCreated(BaseMapObject* obj);
    void BeforeObjectDestroyed(BaseMapObject* obj);
    void LevelStarted(int levelNumber) { event_levelStarted.Raise(levelNumber); }
    void OnLevelStart();

    /// Gives goods to the player; they are seen flying up from `obj` when there is one.
    void AddResources(int food, int gem, int stone, int wood, BaseMapObject* obj);
    void AddResources(int all = 10, BaseMapObject* obj = nullptr) { AddResources(all, all, all, all, obj); }
    void AddRewardForTrouvaille(BaseMapObject* obj);

    /// No object has a sound of its own for being selected.
    void CallAudioClipAccordingToObject(const BaseObject* /*obj*/) {}

    /// A random index, each as likely as its weight.
    static int Choose(std::span<const float> probs);

    Event<BaseObject*> event_selectedObjectChanged;
    Event<BaseObject*> event_afterObjectCreated;
    Event<BaseObject*> event_beforeObjectDestroyed;
    Event<int> event_levelStarted;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void OnSelectedObjectChanged(BaseObject* obj);
    void Order(ActionType action, BaseObject& obj);
    void ClearSelection();

    Ref<BaseObject> selectedObject;
};

}  // namespace hearthward
