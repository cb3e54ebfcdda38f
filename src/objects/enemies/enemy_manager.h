#pragma once

#include <vector>

#include "engine/core/event.h"
#include "framework/singleton.h"
#include "objects/enemies/enemy_info.h"

namespace hearthward {

class BaseMoveableObject;
class Gremlin;
class ZqClaw;
struct LDEnemyInfo;

/// Sends in the level's roaming walkers, each when its conditions are met and its delay has passed. Gremlins
/// and claws come again that long after they have left; the chest comes once.
class EnemyManager final : public zvLocalSingletonBehaviour<EnemyManager> {
public:
    /// After the graph and the objects are built.
    void LoadData(const std::vector<LDEnemyInfo>& ldEnemies);
    void ClearAll();

    void HandleEnemyDestroyed(BaseObject& enemy, bool giveAchievement);
    void HandleObjectDestroyed(BaseObject* obj);

    Event<Gremlin&> gremlinWasCreated_event;
    Event<> gremlinWasDestroyed_event;
    Event<> gremlinAchievement;  ///< A fireman has driven one off.
    Event<ZqClaw&> clawWasCreated_event;
    Event<> clawWasDestroyed_event;
    Event<> raiderDrivenOff_event;  ///< A fireman's horn has sent a gremlin or a claw running.

private:
    struct Record {
        EnemyInfo info;
        Ref<BaseMoveableObject> instance;
        float waited = 0;
        bool isSpent = false;
    };

    void Update() override;
    void DoDestroy() override;

    void Spawn(Record& record);

    template <class Kind>
    void SpawnRaider(Record& record, SceneObject& body, const Event<Kind&>& created);

    std::vector<Record> enemies;
};

}  // namespace hearthward
