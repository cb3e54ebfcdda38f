/*
 * Chooses the reward table by the pile's `creator`: without one the pile's own kind decides, an
 * altar has its own table, and for other creators the building's product counts.
 */
#include "objects/pile_worth.h"

#include "data/objects_data_manager.h"
#include "objects/obstacles/obstacle.h"

namespace hearthward {

ResourcesAmount WorthOf(const Obstacle& pile) {
    const ObjectsDataManager& table = ObjectsDataManager::I();
    switch (pile.creator) {
        case ObjectType::Obj_None: return table.GetReward(pile.GetObjectType(), ActionType::Act_Res_Take);
        case ObjectType::Obj_Altar: return table.GetAltarReward(pile.GetObjectType());
        default: return table.GetReward(pile.creator, ActionType::Act_Res_Product);
    }
}

}  // namespace hearthward
