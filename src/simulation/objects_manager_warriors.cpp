// The registry's two waiting lists: freed warriors who need a house, and beaten beasts that need a pool.

#include "data/audio/audio_manager.h"
#include "data/objects_data_manager.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/schedule.h"
#include "objects/buildings/house.h"
#include "objects/crew/fireman.h"
#include "objects/enemies/enemy_unit.h"
#include "simulation/objects_manager.h"
#include "simulation/ref_lists.h"

namespace hearthward {
namespace {

// The upper limit of the random pause before a housed warrior sets off.
constexpr float kLongestWaitBeforeWalkingHome = 1;

// The place in `workers` is taken at once, before he has walked a step, so the next count of free
// places already includes him.
void MoveIn(Fireman& fireman, House& house) {
    fireman.objectHouse = house;
    house.workers.emplace_back(&fireman);
    fireman.currReward.AddResources(
        ObjectsDataManager::I().GetReward(ObjectType::Obst_HumanWarrior, ActionType::Act_Obst_Remove));
    Schedule::Action(Bind(&fireman, &Fireman::GoToHouse), RandomFloat(0, kLongestWaitBeforeWalkingHome),
                     true);
    AudioManager::I().PlaySound(AudioClipId::sound_fireman_start_walk);
}

}  // namespace

void ObjectsManager::AddWarrior(Fireman* fireman, bool move) {
    AddOnce(firemenToHouse, fireman);
    if (move) MoveWarriors();
}

void ObjectsManager::MoveWarriors(float delay) {
    Schedule::Action(Bind(this, [this] { MoveWarriors(); }), delay, true);
}

void ObjectsManager::MoveWarriors() {
    std::vector<House*> withRoom = HousesList();
    // The level of a warrior house is also its capacity: at level 2 it is kept with one worker and
    // dropped with two.
    std::erase_if(withRoom, [](const House* house) {
        return !house->IsFiremanHouse() || std::ssize(house->workers) >= house->level;
    });

    for (Fireman* fireman : Living(firemenToHouse)) {
        const std::vector<HousePath> reachable = GetHousesWithPathsTo(fireman, withRoom, false);
        if (reachable.empty()) continue;

        // A house takes one warrior at a time.
        House* house = reachable.front().house;
        // Even an empty level 3 house gets one warrior per call. A second one stays listed, and on
        // the next call the house counts 1 of 3 and is offered again.
        std::erase(withRoom, house);
        std::erase(firemenToHouse, fireman);
        MoveIn(*fireman, *house);
    }
    if (!firemenToHouse.empty()) LogDebug("{} warriors wait for a house", firemenToHouse.size());
}

// The beast leaves the washing list, so `WashingEnemies` no longer sends it off. The new warrior
// is only listed, and sets out once a later `MoveWarriors` finds him a house.
void ObjectsManager::ReplaceEnemyToWarrior(EnemyUnit* enemy) {
    auto& fireman = static_cast<Fireman&>(Create(template_fireman, enemy->Position()));
    const Vec3 turn = enemy->modelTransform->localRotation;
    fireman.modelTransform->localRotation = {0, turn.y, turn.z};
    fireman.SetObjectPathPoint(enemy->ObjectPathPoint());
    std::erase(enemiesToWashing, enemy);
    AddWarrior(&fireman, false);
}

void ObjectsManager::AddEnemy(EnemyUnit* enemy) {
    AddOnce(enemiesToWashing, enemy);
}

void ObjectsManager::WashingEnemies() {
    // Only references to destroyed beasts are dropped here. The loop itself strikes off no living
    // one.
    std::erase(enemiesToWashing, nullptr);
    for (EnemyUnit* enemy : Living(enemiesToWashing)) enemy->RunToDie();
}

}  // namespace hearthward
