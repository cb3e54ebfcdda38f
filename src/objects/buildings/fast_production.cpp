/*
 * Waits until a production building of the wanted kind exists, then sets its `forceProduce` once
 * and ends.
 */
#include "objects/buildings/fast_production.h"

#include "engine/scene/scene.h"
#include "objects/buildings/production_building.h"

namespace hearthward {

void FastProduction::Start() {
    StartRoutine(Hurry());
}

Routine FastProduction::Hurry() {
    ProductionBuilding* found = nullptr;
    while (!found) {
        // Waiting inside the loop lets the game run on between searches.
        co_await NextFrame{};
        for (ProductionBuilding* building : FindAll<ProductionBuilding>()) {
            if (building->GetObjectType() == objectType) found = building;
        }
    }
    found->forceProduce = true;
}

}  // namespace hearthward
