/*
 * Gives claws and gremlins their common course: a patrol, a trigger for what they touch, and the
 * meeting with a fireman. PrepareForFireman halts the raider, FiremanReached turns it towards him,
 * and RunToDie sends it back to its first point, where the patrol calls DeInit. A patrol that ends
 * undisturbed takes the same way out. DeInit reports to EnemyManager, and DestroySelf puts the
 * body back in the pool.
 */
#include "objects/enemies/raider.h"

#include "engine/input/tap_item.h"
#include "engine/input/trigger.h"
#include "engine/scene/scene_object.h"
#include "objects/crew/fireman.h"
#include "objects/enemies/enemy_manager.h"
#include "objects/enemies/objects_pool.h"
#include "simulation/actions_queue_manager.h"
#include "simulation/game_logic_manager.h"

namespace hearthward {
namespace {

constexpr float kFiremanDistance = 110;

}  // namespace

Raider::Raider(States states) : states(states) {
    idleState = states.idle;
}

void Raider::Awake() {
    BaseMoveableObject::Awake();
    uiItem->event_click.Add(Bind(this, [this] { GameLogicManager::I().SelectObject(this); }));

    // One that is busy already, or sits in a cableway's cabin, takes no notice.
    aCollider->event_entered.Add(Bind(this, [this](Collider& other) {
        if (!isRunPaused) OnTouched(other);
    }));
}

void Raider::CopyStart() {
    // A body from the pool still has the colliders and flags of its last appearance, so they are
    // set anew before the patrol starts.
    aCollider->SetEnabled(true);
    SetColliderEnabled(true);
    SetVisibleCharacterModel(true);
    isRunPaused = false;
    isWaitingForFireman = false;
    runState = states.run;
    patrol.Start(info.path, Bind(this, &Raider::RunToSpawnPoint));
}

void Raider::StopFor(const std::string& state) {
    isRunPaused = true;
    PlayState(state);
}

void Raider::GoOn() {
    isRunPaused = false;
    PlayAnimation();
}

WorkPoint* Raider::GetClosestFreeWorkPoint(Vec3 workerPosition, ResourceType /*unitType*/) {
    const Vec2 side = Normalized(Vec2(workerPosition - Position()));
    // The point lies 110 units from the raider on the worker's side: (110, 0) for one straight to
    // the right. A worker on the very same spot gives no direction, so (-1, 0) stands in.
    fakeWorkPoint->Object().localPosition = {(side == Vec2(0, 0) ? Vec2(-1, 0) : side) * kFiremanDistance, 0};
    return fakeWorkPoint;
}

void Raider::PrepareForFireman() {
    // DeInit reads this later to tell a raider that was driven off from one that finished its
    // patrol.
    isWaitingForFireman = true;
    aCollider->SetEnabled(false);
    patrol.Stop();
    StopFor(idleState);
}

void Raider::FiremanReached(Fireman& fireman) {
    SetColliderEnabled(false);
    StopFor(states.cornered);
    LookAt(fireman.Position());
    fireman.OnRaiderReached(*this);
}

void Raider::RunToDie() {
    aCollider->SetEnabled(false);
    SetColliderEnabled(false);
    RunToSpawnPoint();
    EnemyManager::I().raiderDrivenOff_event.Raise();
}

void Raider::RunToSpawnPoint() {
    // The halt for a fireman has left the pause set, and it must be lifted for the way back.
    isRunPaused = false;
    runState = states.returnToSpawn;
    patrol.RunToSpawnPoint();
}

bool Raider::DeInit(bool destroy, float destroyDelay) {
    // No fireman may set out for a body that is on its way to the pool.
    if (ActionsQueueManager::Inited())
        ActionsQueueManager::I().RemoveAction(ActionType::Act_Obj_Demolish, this);
    aCollider->SetEnabled(false);

    const bool isGoing = BaseMoveableObject::DeInit(destroy, destroyDelay);
    if (EnemyManager::Inited()) EnemyManager::I().HandleEnemyDestroyed(*this, isWaitingForFireman);
    return isGoing;
}

void Raider::DestroySelf() {
    // Whatever is not a claw goes to the gremlins' shelf, so a third kind of raider would need a
    // branch of its own.
    if (IsClaw()) {
        ZqObjectsPool::DestroyClaw(Object());
    } else {
        ZqObjectsPool::DestroyGremlin(Object());
    }
}

}  // namespace hearthward
