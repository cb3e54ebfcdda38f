#pragma once

#include "objects/buildings/house.h"
#include "support/level_test.h"

namespace hearthward {

/// A rich village with every kind of crew and a well, and a road that leads out of it to the right.
class VillageTest : public LevelTest {
protected:
    VillageTest() { LayOutVillage(); }

    /// Starts `level` afresh.
    void LayOutVillage() {
        level = {};
        StartWith(99);
        LDStartCondition& start = level.start_condition;
        start.house01 = start.mill01 = start.sawmill01 = start.quarry01 = start.mine01 = start.barracks01 = 3;

        square = Node({-400, 0});
        site = Node({200, 0}, {Node({-100, 0}, {square})});
        beyond = Node({600, 0}, {site});
        Put(ObjectType::Obj_House03, Node({-800, 0}, {square}));
        lodge = Put(ObjectType::Obj_FiremanHouse02, Node({-750, 280}, {square}));
        Put(ObjectType::Obj_WaterColumn, Node({-400, 280}, {square}));
        Put(ObjectType::Obj_HumoristHouse01, Node({-750, -340}, {square}));
        Put(ObjectType::Obj_WizardHouse01, Node({-400, -300}, {square}));
    }

    /// Plays the level with one fireman living in the lodge, which has room for two.
    void PlayWithFireman() {
        Play();
        Wallet().fireman = 1;
        Object<House>(lodge)->DeInit(false, 0);
    }

    int square = 0;
    int site = 0;
    int beyond = 0;
    int lodge = 0;
};

}  // namespace hearthward
