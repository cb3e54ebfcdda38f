#include "objects/enemies/claw.h"

#include <utility>

#include "engine/input/trigger.h"
#include "engine/scene/scene_object.h"
#include "objects/crew/worker.h"

namespace hearthward {

ZqClaw::ZqClaw() : Raider({.run = "run", .idle = "idle", .cornered = "damage", .returnToSpawn = "run"}) {}

void ZqClaw::OnTouched(Collider& other) {
    auto* worker = other.Object().GetInParents<Worker>();
    if (worker) Attack(*worker);
}

void ZqClaw::Attack(Worker& worker) {
    aCollider->SetEnabled(false);
    targetWorker = worker;
    LookAt(worker.Position());
    StopFor("attack");
    worker.Attack();
}

void ZqClaw::StopAttack() {
    aCollider->SetEnabled(true);
    GoOn();
    LetWorkerGo();
}

void ZqClaw::LetWorkerGo() {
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
