/*
 * Lets a gremlin carry off one pile at a time. TakeResource halts it and claims the pile, and the
 * clip's event calls PickUpResource, which lifts the pile and sends the gremlin on.
 * m_IsResourcePickUp is true between the two, while the pile is claimed but still on the ground; a
 * fireman's approach in that time frees it. A pile already lifted goes to the player in RunToDie,
 * or is destroyed in DeInit if the gremlin gets away.
 */
#include "objects/enemies/gremlin.h"

#include <utility>

#include "data/player.h"
#include "engine/drawing/sprite.h"
#include "engine/input/collider.h"
#include "engine/scene/scene_object.h"
#include "objects/crew/load_icon.h"
#include "objects/obstacles/obstacle.h"
#include "objects/pile_worth.h"
#include "simulation/path_point.h"
#include "simulation/task_manager.h"

namespace hearthward {
namespace {

constexpr const char* kRunAnimationName = "Run";
constexpr const char* kIdleAnimationName = "Idle";
constexpr const char* kPickUpAnimationName = "PickUp";
constexpr const char* kReturnToSpawnAnimationName = "ReturnToSpawn";

}  // namespace

Gremlin::Gremlin()
    : Raider({.run = kRunAnimationName,
              .idle = kIdleAnimationName,
              .cornered = kIdleAnimationName,
              .returnToSpawn = kReturnToSpawnAnimationName}) {}

void Gremlin::CopyStart() {
    // The body may have served before, and DropResource leaves this flag false.
    m_IsCanTakeResource = true;
    m_IsResourcePickUp = false;
    m_ResourceIcon->SetEnabled(false);
    Raider::CopyStart();
}

bool Gremlin::IsHaveResource() const {
    return m_CurrentResource != nullptr;
}

void Gremlin::OnTouched(Collider& other) {
    // A pile without a node is only the picture of one, still in the air.
    auto* pile = other.Object().GetInParents<Obstacle>();
    if (pile && pile->IsResource() && pile->ObjectPathPoint() && !pile->IsInTaskQueue()) TakeResource(*pile);
}

void Gremlin::TakeResource(Obstacle& pile) {
    if (!IsCanTakeResource()) return;
    m_CurrentResource = pile;
    m_IsResourcePickUp = true;
    pile.SetColliderEnabled(false);
    LookAt(pile.Position());
    StopFor(kPickUpAnimationName);
}

void Gremlin::PickUpResource() {
    m_IsResourcePickUp = false;
    // If the pile has gone since it was claimed, the gremlin runs on with nothing.
    if (Obstacle* pile = m_CurrentResource) {
        pile->ObjectPathPoint()->RemoveObject(pile);
        // The pile is hidden and kept as a child, since DropResource still needs it to work out
        // its worth; the icon is what shows.
        pile->Object().SetActive(false);
        pile->Object().SetParent(&Object());
        pile->Object().localPosition = {0, 0, 0};
        ShowLoad(*m_ResourceIcon, pile->PlainSpriteName());
    }
    GoOn();
}

void Gremlin::LetGoOfUnliftedPile() {
    if (!std::exchange(m_IsResourcePickUp, false)) return;
    if (const Ref<Obstacle> pile = std::exchange(m_CurrentResource, nullptr)) pile->SetColliderEnabled(true);
}

void Gremlin::PrepareForFireman() {
    LetGoOfUnliftedPile();
    Raider::PrepareForFireman();
}

void Gremlin::RunToDie() {
    if (isWaitingForFireman) DropResource();
    Raider::RunToDie();
    TaskManager::I().Handleevent_afterEnemyKilled(this, info.id);
}

void Gremlin::DropResource() {
    if (!m_CurrentResource || m_IsResourcePickUp) return;
    m_IsCanTakeResource = false;
    // The worth is read from the pile, so this must come before DestroyResource.
    Player::I().AddResources(WorthOf(*m_CurrentResource), Position());
    DestroyResource();
}

void Gremlin::DestroyResource() {
    m_ResourceIcon->SetEnabled(false);
    if (const Ref<Obstacle> pile = std::exchange(m_CurrentResource, nullptr)) pile->DeInit(true, 0);
}

bool Gremlin::DeInit(bool destroy, float destroyDelay) {
    // Without this the body would go back to the pool with m_CurrentResource set, and
    // IsCanTakeResource would refuse every pile on its next appearance.
    DestroyResource();
    return Raider::DeInit(destroy, destroyDelay);
}

}  // namespace hearthward
