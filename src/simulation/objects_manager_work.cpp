// What finished work does to the object that it was done on.

#include <algorithm>

#include "data/player.h"
#include "engine/animation/tween.h"
#include "objects/buildings/altar.h"
#include "objects/buildings/building_area.h"
#include "objects/buildings/farm.h"
#include "objects/buildings/hall.h"
#include "objects/buildings/house.h"
#include "objects/obstacles/bees.h"
#include "objects/obstacles/obstacle.h"
#include "objects/structures/dead_tree.h"
#include "objects/structures/garden_tree.h"
#include "objects/structures/portal.h"
#include "objects/structures/restorable.h"
#include "objects/structures/water_column.h"
#include "simulation/game_logic_manager.h"
#include "simulation/objects_manager.h"

namespace hearthward {
namespace {

constexpr float kPileShrinkTime = 0.2f;
constexpr float kRemovalDelay = 0.1f;
constexpr float kBeesLeavingTime = 0.5f;

// The tests are independent, not a chain, so an object that matches several of these types gets
// each call. A garden bed only becomes a sprout here; `Upgrade` makes it a tree.
void Restore(BaseMapObject& obj) {
    if (auto* structure = dynamic_cast<Restorable*>(&obj)) structure->Restore();
    if (auto* well = dynamic_cast<WaterColumn*>(&obj)) well->Restore();
    if (auto* altar = dynamic_cast<Altar*>(&obj)) altar->Restore();
    if (auto* deadTree = dynamic_cast<DeadTree*>(&obj)) deadTree->Restore();
    if (auto* portal = dynamic_cast<Portal*>(&obj)) portal->Activate();
    if (auto* bed = dynamic_cast<GardenTree*>(&obj)) bed->SetState(GardenTree::State::sprout);
}

/// The price was paid with the order. This only shows it changing hands.
void ShowTrade(Hall& hall) {
    // Works on a copy, so that stripping the workers leaves the hall's own price as it was.
    ResourcesAmount goods = hall.res_from;
    goods.ResetWorkers();
    Player::I().DecreaseResources(goods, hall.Position());
    Player::I().AddResources(goods);
}

}  // namespace

// `obj` must not be null for any action that changes it. It may already be deinitialised when the
// switch ends, so nothing after the switch uses it.
void ObjectsManager::HandleWorkFinished(BaseMapObject* obj, ActionType action) {
    switch (action) {
        case ActionType::Act_Obj_Build: Build(*obj); break;
        case ActionType::Act_Obj_Upgrade: Upgrade(*obj); break;
        case ActionType::Act_Obj_Work:
            if (auto* farm = dynamic_cast<Farm*>(obj)) farm->InitFarm();
            break;
        case ActionType::Act_Res_Take: Take(*obj); break;
        case ActionType::Act_Obst_Remove: Clear(*obj); break;
        default: break;
    }

    // The work may have made room for a waiting warrior, or opened his way home.
    MoveWarriors();
}

// A building area gives way to a new object, while anything else is restored in place. `Replace`
// announces the new object itself, hence the early return.
void ObjectsManager::Build(BaseMapObject& obj) {
    if (const auto* place = dynamic_cast<BuildingArea*>(&obj)) {
        Replace(obj, place->objToBuild);
        return;
    }
    Restore(obj);
    if (obj.IsBeeHives()) DriveOffBees(obj.additionalInfo_2);
    GameLogicManager::I().AfterObjectCreated(&obj);
}

void ObjectsManager::DriveOffBees(int key) {
    const auto found = beesList.find(key);
    // A hive without a swarm, or whose swarm is already destroyed, needs nothing more.
    if (found == beesList.end() || !found->second) return;
    found->second->HideBees();
    Remove(*found->second, kBeesLeavingTime);
}

// Farms and garden trees change in place and keep their identity. Everything else is swapped for a
// new object of the next type.
void ObjectsManager::Upgrade(BaseMapObject& obj) {
    if (auto* farm = dynamic_cast<Farm*>(&obj)) {
        farm->Restore();
    } else if (auto* sprout = dynamic_cast<GardenTree*>(&obj)) {
        sprout->SetState(GardenTree::State::tree);
    } else {
        Replace(obj, GameConsts::GetUpgradeType(obj.GetObjectType()));
        return;
    }
    GameLogicManager::I().AfterObjectCreated(&obj);
}

void ObjectsManager::Replace(BaseMapObject& old, ObjectType newType) {
    auto* oldHouse = dynamic_cast<House*>(&old);
    // The old object is still read after this, for its position, id, node and product, so a zero
    // delay must not free it on the spot.
    Remove(old, 0);
    // For anything but a house `oldHouse` is null, and this drops only references to houses
    // already destroyed.
    std::erase(housesList, oldHouse);

    BaseMapObject& building = *CreateBuilding(&old, newType);
    Staff(building, oldHouse);

    const auto* oldProducer = dynamic_cast<ProductionBuilding*>(&old);
    auto* producer = dynamic_cast<ProductionBuilding*>(&building);
    if (oldProducer && producer && oldProducer->product) {
        // The product moves to the new building together with its parent link, or it would stay a
        // child of the building that is being removed.
        producer->product = oldProducer->product;
        producer->product->Object().SetParent(&producer->Object());
    }
    GameLogicManager::I().AfterObjectCreated(&building);
}

// The id, node and spawn point are set before `Init`, and the object is listed only once it is set
// up.
BaseMapObject* ObjectsManager::CreateBuilding(BaseObject* insteadOf, ObjectType objType) {
    BaseObject& building = Create(GetTemplate(objType), insteadOf->Position());
    building.SetObjectID(insteadOf->ObjectID());
    building.SetObjectPathPoint(insteadOf->ObjectPathPoint());
    building.spawnPoint = insteadOf->spawnPoint;
    building.Init(objType);
    Register(building);

    // After `Init`, which would take the mark for that of a new task object.
    building.additionalInfo_3 = insteadOf->additionalInfo_3;
    // `Replace` relies on a result that is not null, so the template of `objType` has to make a
    // `BaseMapObject`.
    return dynamic_cast<BaseMapObject*>(&building);
}

// A hall stays after its trade, but a pile goes: it shrinks for 0.2 and is destroyed 0.1 after
// that.
void ObjectsManager::Take(BaseMapObject& obj) {
    if (auto* hall = dynamic_cast<Hall*>(&obj)) {
        ShowTrade(*hall);
        return;
    }
    GameLogicManager::I().BeforeObjectDestroyed(&obj);

    // A pile that is already taken must not be ordered again while it shrinks.
    obj.SetColliderEnabled(false);
    const auto remove = [this, pile = &obj] {
        Remove(*pile, kRemovalDelay);
        // The call at the end of `HandleWorkFinished` comes while the pile is still shrinking in
        // its place, so the warriors are tried again once it is removed.
        MoveWarriors();
    };
    TweenScale(obj, obj.Object(), {0, 0, 0},
               {.duration = kPileShrinkTime, .ease = Ease::InOutCubic, .onComplete = Bind(this, remove)});
}

void ObjectsManager::Clear(BaseMapObject& obj) {
    GameLogicManager::I().BeforeObjectDestroyed(&obj);
    if (obj.IsFern()) {
        auto& fern = static_cast<Obstacle&>(obj);
        if (!fern.IsOpened()) fern.FernOpened();
    } else {
        // The delay keeps `obj` alive for the checks below. With a delay of 0.1 before
        // destruction, the warriors are tried again at 0.2, when the lily is gone.
        Remove(obj, kRemovalDelay);
    }

    // A kraken's lily bars the way until it is destroyed.
    if (obj.IsWaterlily() && obj.Check()) MoveWarriors(2 * kRemovalDelay);
}

// Only `objectsList` is updated, and only if `DeInit` agrees. A house must also be taken off
// `housesList`, as `Replace` does.
void ObjectsManager::Remove(BaseObject& obj, float destroyDelay) {
    if (obj.DeInit(true, destroyDelay)) std::erase(objectsList, &obj);
}

}  // namespace hearthward
