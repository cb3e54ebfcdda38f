/*
 * Turns the level's enemy records into a list that Update walks, spawning an entry once the
 * objects it waits for have gone and its delay has run out. Claws and gremlins get a body from the
 * pool, while a chest is instantiated. A set instance marks an entry as busy.
 * HandleObjectDestroyed shortens the lists of awaited objects, and HandleEnemyDestroyed frees an
 * entry for its next round.
 */
#include "objects/enemies/enemy_manager.h"

#include <algorithm>

#include "data/level_description.h"
#include "engine/engine.h"
#include "engine/scene/scene_loader.h"
#include "framework/app_timer.h"
#include "objects/enemies/chest.h"
#include "objects/enemies/claw.h"
#include "objects/enemies/gremlin.h"
#include "objects/enemies/objects_pool.h"
#include "simulation/game_logic_manager.h"
#include "simulation/objects_manager.h"
#include "simulation/path_graph.h"

namespace hearthward {
namespace {

/// Patrol points that name no node are left out.
EnemyInfo ReadEnemy(const LDEnemyInfo& record) {
    EnemyInfo info{
        .id = record.id, .objectType = static_cast<ObjectType>(record.objectType), .delay = record.delay};
    for (const LDEnemyObjectToRemove& condition : record.conditions.objectsToRemove)
        info.objectsToRemove.emplace_back(ObjectsManager::I().GetObjectById(condition.obj_id));
    for (const LDEnemyPathPoint& stop : record.path.points) {
        if (PathPoint* node = PathGraph::I().GetPathPointById(stop.globalPathPoint_id))
            info.path.push_back({node, stop.delay, stop.isOneShot});
    }
    return info;
}

bool AreConditionsMet(const EnemyInfo& info) {
    // Null entries do not hold the enemy back, and with an empty list the condition is met at
    // once.
    return std::ranges::none_of(info.objectsToRemove,
                                [](const BaseObject* object) { return object != nullptr; });
}

}  // namespace

void EnemyManager::LoadData(const std::vector<LDEnemyInfo>& ldEnemies) {
    for (const LDEnemyInfo& record : ldEnemies) {
        EnemyInfo info = ReadEnemy(record);
        // Without a node the enemy has nowhere to appear, so it never enters the list.
        if (info.path.empty()) continue;
        // One body is laid in for each raider's record, ready for Spawn to take.
        if (GameConsts::IsClaw(info.objectType)) ZqObjectsPool::AddClaw();
        if (GameConsts::IsGremlin(info.objectType)) ZqObjectsPool::AddGremlin();
        enemies.push_back({std::move(info)});
    }
    GameLogicManager::I().event_beforeObjectDestroyed.Add(Bind(this, &EnemyManager::HandleObjectDestroyed));
}

void EnemyManager::ClearAll() {
    ZqObjectsPool::Clear();
    // The list is emptied before the bodies go, so a HandleEnemyDestroyed that this brings about
    // finds no record and raises no events.
    for (const Record& record : std::exchange(enemies, {})) {
        if (record.instance) DestroyNow(record.instance->Object());
    }
    GameLogicManager::I().event_beforeObjectDestroyed.Remove(
        Bind(this, &EnemyManager::HandleObjectDestroyed));
}

void EnemyManager::DoDestroy() {
    ZqObjectsPool::Clear();
}

void EnemyManager::HandleObjectDestroyed(BaseObject* obj) {
    // The event comes for every stage, and until the last one the object still closes the enemy's way.
    if (obj->Check() && !obj->IsCatapult()) return;
    // Several enemies may wait for the same object, so it is struck from every record.
    for (Record& record : enemies) std::erase(record.info.objectsToRemove, obj);
}

void EnemyManager::Update() {
    for (Record& record : enemies) {
        if (record.instance || record.isSpent || !AreConditionsMet(record.info)) continue;
        // Time counts only while the conditions hold: with a delay of 5 and steps of 0.5 seconds,
        // the enemy comes on the tenth step.
        record.waited += AppTimer::I().gameDTime();
        if (record.waited >= static_cast<float>(record.info.delay)) Spawn(record);
    }
}

void EnemyManager::Spawn(Record& record) {
    const ObjectType kind = record.info.objectType;
    if (GameConsts::IsClaw(kind)) return SpawnRaider(record, ZqObjectsPool::GetClaw(), clawWasCreated_event);
    if (GameConsts::IsGremlin(kind))
        return SpawnRaider(record, ZqObjectsPool::GetGremlin(), gremlinWasCreated_event);

    // Set before the kind is checked, so an entry of a kind that cannot be spawned is tried once
    // and not again on each frame.
    record.isSpent = true;
    if (kind != ObjectType::Obj_None) return;
    Chest& chest = *Instantiate(GetScenes().FindTemplate(Chest::kTemplate)).Get<Chest>();
    record.instance = chest;
    chest.info = record.info;
    chest.CopyStart();
}

template <class Kind>
void EnemyManager::SpawnRaider(Record& record, SceneObject& body, const Event<Kind&>& created) {
    Kind& raider = *body.Get<Kind>();
    record.instance = raider;
    // The path must be in place before CopyStart reads it. Listeners to the created event get a
    // raider that is set up but has not begun its patrol.
    raider.info = record.info;
    raider.Init(record.info.objectType);
    created.Raise(raider);
    raider.CopyStart();
}

void EnemyManager::HandleEnemyDestroyed(BaseObject& enemy, bool giveAchievement) {
    const auto record =
        std::ranges::find_if(enemies, [&](const Record& each) { return each.instance.Get() == &enemy; });
    if (record == enemies.end()) return;
    record->instance = nullptr;
    // isSpent is still false for a raider, so Update now counts the whole delay again.
    record->waited = 0;

    if (enemy.IsClaw()) clawWasDestroyed_event.Raise();
    if (enemy.IsGremlin()) gremlinWasDestroyed_event.Raise();
    // Raider::DeInit passes isWaitingForFireman here, so a gremlin that merely finished its patrol
    // earns nothing.
    if (enemy.IsGremlin() && giveAchievement) gremlinAchievement.Raise();
}

}  // namespace hearthward
