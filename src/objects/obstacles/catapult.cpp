/*
 * Links a catapult to a gate or enemy base on a neighbouring node and plays its shots. `Aim` keeps
 * the target it finds, turns the picture towards it and shows the arrow once the catapult works. A
 * shot has two halves: `Activate` starts the clip, and the clip's `OnWorkEnd` event shows the
 * result on the target. Hit points are the target's own `additionalInfo_1`; `DowngradeHP` lowers
 * them apart from the animation.
 */
#include "objects/obstacles/catapult.h"

#include <algorithm>

#include "data/audio/audio_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/drawing/sprite.h"
#include "level_ui/effects/effect_manager.h"
#include "simulation/objects_manager.h"
#include "simulation/path_point.h"

namespace hearthward {
namespace {

constexpr Vec3 kArrowOverTarget{0, 150, 0};

}  // namespace

BaseObject* Catapult::FindTarget(const PathPoint* point, const std::vector<ObjectType>& objectTypes,
                                 bool debug) {
    if (!point) return nullptr;
    if (debug) LogDebug("Count Joints ={}", point->Joints().size());
    for (const PathJoint* joint : point->Joints()) {
        for (BaseObject* object : joint->OtherEnd(point)->PointObjects()) {
            if (debug) LogDebug("joint={} type={}", joint->JointID(), NameOf(object->GetObjectType()));
            if (std::ranges::count(objectTypes, object->GetObjectType()) > 0) return object;
        }
    }
    return nullptr;
}

Catapult* Catapult::FindCatapult(const BaseObject* obj) {
    if (!obj) return nullptr;
    for (BaseObject* object : ObjectsManager::I().ObjectsList()) {
        auto* catapult = object->IsCatapult() ? dynamic_cast<Catapult*>(object) : nullptr;
        if (catapult && catapult->target == obj) return catapult;
    }
    return nullptr;
}

void Catapult::Init(ObjectType objType) {
    Obstacle::Init(objType);
    animator->On("OnWorkEnd", Bind(this, &Catapult::OnWorkEnd));
    Aim();
    // A level can place a catapult that already works: with any counter but 1 it gives up its node
    // at once.
    if (!IsBroken()) Restore();
}

void Catapult::Start() {
    // The target may come later in the level file than the catapult.
    Aim();
}

void Catapult::Aim() {
    // A target found earlier is kept, so the call from `Start` searches again only if the one in
    // `Init` found nothing.
    if (!target) target = FindTarget(objectPathPoint, {ObjectType::Obst_Enemybase03, ObjectType::Obst_Gate});
    Arrow->SetActive(target && !IsBroken());
    if (!target) return;

    // It is drawn throwing to the left.
    spriteObject->flipX = Position().x <= target->Position().x;
    Arrow->SetPosition(target->Position() + kArrowOverTarget);
}

bool Catapult::DeInit(bool destroy, float destroyDelay) {
    if (IsBroken()) Restore();
    return Obstacle::DeInit(destroy, destroyDelay);
}

void Catapult::Restore() {
    // This must come first, because `Aim` below shows the arrow only when `IsBroken` is false.
    additionalInfo_1 = 0;
    animator->Play(kAnim_Idle);
    SetColliderEnabled(false);
    LeaveNode();
    MakeWay();
    Aim();
}

void Catapult::Activate() {
    animator->PlayFrom(kAnim_Work, 0);
    AudioManager::I().PlaySound(AudioClipId::sound_catapult01);
}

void Catapult::OnWorkEnd() {
    AudioManager::I().PlaySound(AudioClipId::sound_catapult02);
    if (target) Downgrade(target->additionalInfo_1);
}

void Catapult::Downgrade(int lvl) {
    // The cast also gives null when there is no target, so one test covers both cases.
    auto* wall = dynamic_cast<Obstacle*>(target.Get());
    if (!wall) return;
    if (lvl <= 0) {
        wall->SetColliderEnabled(false);
        wall->MakeWay();
    }
    wall->UpdateSprite();
    EffectManager::I().CreateEffect(EffectType::kEffect_BuildingEnd, wall->Position(), nullptr, true);
}

void Catapult::DowngradeHP() {
    // The counter is lowered only if it is above zero. From 3 it falls to 2 and the method
    // returns; from 1 it falls to 0 and the target's node is opened. Later calls stop at the
    // second test, so the target is not taken down twice.
    if (!target || target->additionalInfo_1 <= 0 || --target->additionalInfo_1 > 0) return;
    target->DeInit(false, 0);
    Arrow->SetActive(false);
}

}  // namespace hearthward
