/*
 * Sets up map objects, shows their pictures and takes them off the map again. A picture's name
 * comes from the kind and its integers, and passes through `ShowSprite`, which gives it the form
 * for the season. Removal starts in `DeInit`, which asks `Check` whether the node may be left,
 * goes on to `RemoveStage`, and ends in `DestroySelf` after a delay.
 */
#include "objects/base_object.h"

#include <utility>

#include "data/player.h"
#include "engine/drawing/sprite.h"
#include "engine/input/collider.h"
#include "engine/scene/scene.h"
#include "framework/schedule.h"
#include "objects/animation/atlas_picker.h"
#include "objects/buildings/house.h"
#include "objects/crew/unit.h"
#include "objects/darkness/bonfire_fire.h"
#include "objects/snow_sprites.h"
#include "simulation/objects_manager.h"
#include "simulation/path_point.h"
#include "simulation/task_manager.h"

namespace hearthward {
namespace {

/// Kinds whose first integer counts the stages through which they go on blocking their node.
constexpr KindSet kCountsInFirstInteger = GameConsts::IsWaterlily | GameConsts::IsObstacleUnit |
                                          GameConsts::IsObst_Castle | GameConsts::IsCatapult |
                                          GameConsts::IsRepeater | GameConsts::IsCatapultedObjects;
// `Check` reads the second integer for these kinds, and the first for those above.
constexpr KindSet kCountsInSecondInteger = GameConsts::IsObst_Bridge02 | GameConsts::IsObst_Bridge03;

}  // namespace

void BaseObject::Init(ObjectType objType) {
    objectType = objType;
    UpdateSprite();
    if (!fakeWorkPoint) fakeWorkPoint = Object().AddChild("fakeWorkPoint").Add<WorkPoint>();

    // The position is copied as it is now, so the object has to be placed before `Init`.
    if (additionalInfo_3 == 1) {
        ZqTaskManager::AddToList(objectType, additionalInfo_1);
        ObjectsManager::I().taskObjectPoints.push_back(Position());
    }
    if (IsHouse() || IsBonfire()) {
        if (auto* light = Object().Get<ZqBonfireFire>()) light->Init();
    }
}

bool BaseObject::DeInit(bool destroy, float destroyDelay) {
    // The callback is taken out before it runs, so a `DeInit` that it sets off cannot run it
    // again.
    std::exchange(tutorial7Action, nullptr)();
    // Asked before `RemoveStage`, which an override may use to change the integers. A waterlily
    // whose first integer is 1 stays on its node in this call; with 0 it leaves.
    if (!Check()) LeaveNode();
    return RemoveStage(destroy, destroyDelay);
}

bool BaseObject::RemoveStage(bool destroy, float destroyDelay) {
    if (!destroy || IsDestroyed()) return false;
    DestroyAfter(destroyDelay);
    return true;
}

void BaseObject::DestroyAfter(float delay) {
    SetColliderEnabled(false);
    // `DestroySelf` is virtual, so an override of it is what runs after the delay.
    Schedule::Action(Bind(this, &BaseObject::DestroySelf), delay, true);
}

void BaseObject::DestroySelf() {
    Destroy(Object());
}

WorkPoint* BaseObject::GetClosestFreeWorkPoint(Vec3 /*workerPosition*/, ResourceType /*unitType*/) {
    return fakeWorkPoint;
}

bool BaseObject::Check() const {
    return (Is(kCountsInFirstInteger) && additionalInfo_1 > 0) ||
           (Is(kCountsInSecondInteger) && additionalInfo_2 > 0);
}

void BaseObject::UpdateSprite() {
    if (!spriteObject) return;

    // A beast and a caged warrior are shown by the walker inside them; the picture only lends its tap shape.
    if (objectType == ObjectType::Obj_None || IsEnemyUnit() || IsHumanWarrior())
        spriteObject->SetEnabled(false);

    const std::string name = GetSpriteName(objectType, additionalInfo_1, additionalInfo_2);
    // A kind without a name keeps the picture it has. That goes through its plain name, so that
    // the season's form is worked out afresh.
    ShowSprite(name.empty() ? PlainSpriteName() : name);
    if (auto* picker = Object().Get<AtlasPicker>()) picker->PlayAnimation(name, true);
}

void BaseObject::ShowSprite(const std::string& plainName) {
    if (spriteObject) spriteObject->SetSprite(SeasonalSprite(plainName));
}

std::string BaseObject::PlainSpriteName() const {
    return spriteObject ? PlainSprite(spriteObject->SpriteName()) : std::string();
}

void BaseObject::SetColliderEnabled(bool value) {
    if (auto* collider = Object().Get<Collider>()) collider->SetEnabled(value);
}

void BaseObject::SetObjectPathPoint(PathPoint* point) {
    // The new node is stored before the hook runs, so an override already sees it. The hook is
    // skipped when the node stays the same, but the object is still listed on it below.
    if (std::exchange(objectPathPoint, point) != point) OnPathPointChanged();
    if (point) point->AddObject(this);
}

void BaseObject::LeaveNode() {
    // The pointer is not cleared here; only the node's list is told.
    if (objectPathPoint) objectPathPoint->RemoveObject(this);
}

void BaseObject::GoHumorist() {
    for (House* house : ObjectsManager::I().HousesList()) {
        if (!house->IsHumoristHouse() || house->workers.empty()) continue;
        house->workers.front()->Object().SetActive(true);
        // Set to 1, not added to, so a repeated call does not raise the number.
        Player::I().ResourcesHave().humorist = 1;
        return;
    }
}

void BaseObject::DinosaurDisappearance() {
    if (spriteObject) spriteObject->SetEnabled(false);
    Schedule::RemoveAction(Bind(this, &BaseObject::DinosaurDisappearance));
}

}  // namespace hearthward
