/*
 * Halts the patrol when a worker touches the claw and plays the attack, until the clip's event
 * lets the worker go and the claw runs on. targetWorker holds the victim meanwhile, and an attack
 * cut short by a fireman or by removal releases him too.
 */
#include "objects/enemies/claw.h"

#include <utility>

#include "engine/input/trigger.h"
#include "engine/scene/scene_object.h"
#include "objects/crew/worker.h"

namespace hearthward {
namespace {

constexpr const char* kRunAnimationName = "run";
constexpr const char* kIdleAnimationName = "idle";
constexpr const char* kAttackName = "attack";
constexpr const char* kTakeDamageAnimationName = "damage";
constexpr const char* kReturnToSpawnAnimationName = "run";

}  // namespace

ZqClaw::ZqClaw()
    : Raider({.run = kRunAnimationName,
              .idle = kIdleAnimationName,
              .cornered = kTakeDamageAnimationName,
              .returnToSpawn = kReturnToSpawnAnimationName}) {}

void ZqClaw::OnTouched(Collider& other) {
    auto* worker = other.Object().GetInParents<Worker>();
    if (worker) Attack(*worker);
}

void ZqClaw::Attack(Worker& worker) {
    // No second worker may be caught while the first is held, as there is room for one target;
    // StopAttack switches the collider on again.
    aCollider->SetEnabled(false);
    targetWorker = worker;
    LookAt(worker.Position());
    StopFor(kAttackName);
    worker.Attack();
}

void ZqClaw::StopAttack() {
    aCollider->SetEnabled(true);
    GoOn();
    LetWorkerGo();
}

void ZqClaw::LetWorkerGo() {
    // The target is emptied before the call, so a second release, as when DeInit follows
    // PrepareForFireman, does nothing.
    if (const Ref<Worker> worker = std::exchange(targetWorker, nullptr)) worker->GoHome();
}

void ZqClaw::PrepareForFireman() {
    Raider::PrepareForFireman();
    LetWorkerGo();
}

bool ZqClaw::DeInit(bool destroy, float destroyDelay) {
    LetWorkerGo();
    return Raider::DeInit(destroy, destroyDelay);
}

}  // namespace hearthward
