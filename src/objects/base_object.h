#pragma once

#include <string>

#include "data/game_consts.h"
#include "data/resource_type.h"
#include "engine/scene/component.h"
#include "objects/work_point.h"

namespace hearthward {

class PathPoint;
class Sprite;
class TapItem;

/// Anything that stands or walks on a level's map: its kind, its node, its picture and its tap target.
class BaseObject : public Component {
public:
    /// Sets the object up once it has been placed and given its id, its integers and its node.
    virtual void Init(ObjectType objType);

    /// One stage of the object's removal, or all of it. True when the object is going to be destroyed.
    virtual bool DeInit(bool destroy, float destroyDelay);

    /// The end that `DeInit` schedules. A pooled walker overrides it to go back to its pool.
    virtual void DestroySelf();

    /// Null when all are held.
    virtual WorkPoint* GetClosestFreeWorkPoint(Vec3 workerPosition, ResourceType unitType);

    /// True while the object has stages left, and so must stay on its node through the next `DeInit`.
    bool Check() const;

    /// The picture of a kind with those integers; empty for a kind that picks its own.
    static std::string GetSpriteName(ObjectType objType, int additionalInfo1, int additionalInfo2);

    /// Shows the picture that the kind and the integers call for.
    void UpdateSprite();

    /// Shows a picture, in its snow form where the level and the art have one.
    void ShowSprite(const std::string& plainName);

    /// The name of the picture shown, without "_snow".
    std::string PlainSpriteName() const;

    /// Switches the tap shape on or off, if the object has one.
    void SetColliderEnabled(bool value);

    /// Sends out the level's jester. For animation events.
    void GoHumorist();

    /// Hides the picture. For animation events.
    void DinosaurDisappearance();

    int ObjectID() const { return objectID; }
    void SetObjectID(int id) { objectID = id; }

    ObjectType GetObjectType() const { return objectType; }
    void SetObjectType(ObjectType type) { objectType = type; }

    PathPoint* ObjectPathPoint() const { return objectPathPoint; }

    /// Also lists the object on the node. The node that it leaves is not told.
    void SetObjectPathPoint(PathPoint* point);

    int RewardMultiplier() const { return m_RewardMultiplier; }
    void SetRewardMultiplier(int value) { m_RewardMultiplier = value < 2 ? 1 : value; }

    bool Is(const KindSet& kinds) const { return kinds(objectType); }
    bool IsAltar() const { return Is(GameConsts::IsAltar); }
    bool IsBeeHives() const { return Is(GameConsts::IsBeeHives); }
    bool IsBonfire() const { return Is(GameConsts::IsBonfire); }
    bool IsBuildingPlace() const { return Is(GameConsts::IsBuildingPlace); }
    bool IsCableway() const { return Is(GameConsts::IsCableway); }
    bool IsCastle() const { return Is(GameConsts::IsCastle); }
    bool IsCatapult() const { return Is(GameConsts::IsCatapult); }
    bool IsCatapultedObjects() const { return Is(GameConsts::IsCatapultedObjects); }
    bool IsClaw() const { return Is(GameConsts::IsClaw); }
    bool IsDeadTree() const { return Is(GameConsts::IsDeadTree); }
    bool IsEnemyBird() const { return Is(GameConsts::IsEnemyBird); }
    bool IsEnemyLion() const { return Is(GameConsts::IsEnemyLion); }
    bool IsEnemySnake() const { return Is(GameConsts::IsEnemySnake); }
    bool IsEnemyUnit() const { return Is(GameConsts::IsObstacleUnit); }
    bool IsEnemyWolf() const { return Is(GameConsts::IsEnemyWolf); }
    bool IsEnemybase() const { return Is(GameConsts::IsEnemybase); }
    bool IsFarm() const { return Is(GameConsts::IsFarm); }
    bool IsFern() const { return Is(GameConsts::IsObst_Fern); }
    bool IsFire() const { return Is(GameConsts::IsFire); }
    bool IsFiremanHouse() const { return Is(GameConsts::IsFiremanHouse); }
    bool IsFishNet() const { return Is(GameConsts::IsFishNet); }
    bool IsGardenTree() const { return Is(GameConsts::IsGardenTree); }
    bool IsGate() const { return Is(GameConsts::IsGate); }
    bool IsGremlin() const { return Is(GameConsts::IsGremlin); }
    bool IsHall() const { return Is(GameConsts::IsHall); }
    bool IsHouse() const { return Is(GameConsts::IsHouse); }
    bool IsHumanWarrior() const { return Is(GameConsts::IsHumanWarrior); }
    bool IsHumoristHouse() const { return Is(GameConsts::IsHumoristHouse); }
    bool IsMagicTree() const { return Is(GameConsts::IsMagicTree); }
    bool IsMill() const { return Is(GameConsts::IsMill); }
    bool IsMine() const { return Is(GameConsts::IsMine); }
    bool IsObst_Bees() const { return Is(GameConsts::IsObst_Bees); }
    bool IsObst_Bridge02() const { return Is(GameConsts::IsObst_Bridge02); }
    bool IsObst_Bridge03() const { return Is(GameConsts::IsObst_Bridge03); }
    bool IsObst_Castle() const { return Is(GameConsts::IsObst_Castle); }
    bool IsObstacle() const { return Is(GameConsts::IsObstacle); }
    bool IsPaint() const { return Is(GameConsts::IsPaint); }
    bool IsPool() const { return Is(GameConsts::IsPool); }
    bool IsPortal() const { return Is(GameConsts::IsPortal); }
    bool IsProductionBuilding() const { return Is(GameConsts::IsProductionBuilding); }
    bool IsQuarry() const { return Is(GameConsts::IsQuarry); }
    bool IsRemove() const { return Is(GameConsts::IsObstacleRemove); }
    bool IsRepeater() const { return Is(GameConsts::IsRepeater); }
    bool IsResource() const { return Is(GameConsts::IsResource); }
    bool IsSawmill() const { return Is(GameConsts::IsSawmill); }
    bool IsSignalfire() const { return Is(GameConsts::IsObst_Signalfire); }
    bool IsSleepyhead() const { return Is(GameConsts::IsObst_Sleepyhead); }
    bool IsStatue() const { return Is(GameConsts::IsStatue); }
    bool IsStonehenge() const { return Is(GameConsts::IsStonehenge); }
    bool IsTower() const { return Is(GameConsts::IsTower); }
    bool IsTroll() const { return Is(GameConsts::IsObst_Troll); }
    bool IsWaterColumn() const { return Is(GameConsts::IsWaterColumn); }
    bool IsWaterlily() const { return Is(GameConsts::IsWaterlily); }
    bool IsWharf() const { return Is(GameConsts::IsWharf); }
    bool IsWizardHouse() const { return Is(GameConsts::IsWizardHouse); }

    Ref<Sprite> spriteObject;
    Ref<TapItem> uiItem;

    // From the level file; what the first two mean depends on the kind (docs/map-objects.md).
    int additionalInfo_1 = 0;
    int additionalInfo_2 = 0;
    int additionalInfo_3 = 0;  ///< 1 marks an object that a task is about.

    /// An offset from the object: where its products land, or which way it looks.
    Vec3 spawnPoint{0, 0, 0};

    /// The action that the queue has open on this object.
    ActionType currentAction_passive = ActionType::Act_None;

    /// Stands where the object stands. Made by `Init`.
    Ref<WorkPoint> fakeWorkPoint;

    /// Called once, by the next `DeInit`.
    Callback<> tutorial7Action;

protected:
    virtual void OnPathPointChanged() {}

    /// Takes the object off its node's list, so that it no longer blocks the way.
    void LeaveNode();

    /// Takes no more taps, and calls `DestroySelf` after that much game time.
    void DestroyAfter(float delay);

    /// What a `DeInit` does to this kind. True when the object is going to be destroyed.
    virtual bool RemoveStage(bool destroy, float destroyDelay);

    PathPoint* objectPathPoint = nullptr;

private:
    int objectID = 0;
    ObjectType objectType = ObjectType::Obj_None;
    int m_RewardMultiplier = 1;
};

}  // namespace hearthward
