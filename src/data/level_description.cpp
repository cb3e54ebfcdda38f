/*
 * Decides which buildings a level permits and resets level records for reuse.
 */
#include "data/level_description.h"

#include <utility>

#include "data/game_consts.h"

namespace hearthward {

bool LDStartCondition::IsBuildingPresent(ObjectType type) const {
    const std::pair<const KindSet&, int> limits[] = {
        {GameConsts::IsHouse, house01},
        {GameConsts::IsWizardHouse, magichouse01},
        {GameConsts::IsFiremanHouse, barracks01},
        {GameConsts::IsHumoristHouse, humoristhouse01},
        {GameConsts::IsMill, mill01},
        {GameConsts::IsSawmill, sawmill01},
        {GameConsts::IsQuarry, quarry01},
        {GameConsts::IsMine, mine01},
    };
    // The first family that holds the kind decides. With mill01 = 1, Obj_Mill02 gives 2 <= 1,
    // which is false; the default 0 bars levels 1 and up. Farms match no family and are refused.
    for (const auto& [isOfFamily, highestLevel] : limits) {
        if (isOfFamily(type)) {
            return GameConsts::GetUpgradeLevel(type) <= highestLevel;
        }
    }
    return false;
}

void LDStartCondition::Clear() {
    // Starting from a fresh record also resets fields that are added later; only snow is carried
    // over.
    LDStartCondition cleared;
    cleared.snow = snow;
    *this = std::move(cleared);
}

void LDLevel::Clear() {
    background.Clear();
    start_condition.Clear();
    end_condition.Clear();
    level_tasks.clear();
    path_points.clear();
    path_joints.clear();
    objects.clear();
    env_objects.clear();
    enemies.clear();
}

}  // namespace hearthward
