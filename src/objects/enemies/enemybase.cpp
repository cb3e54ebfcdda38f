/*
 * Forwards calls to the Obstacle on the same object, which must have one, as the result of Get is
 * not tested.
 */
#include "objects/enemies/enemybase.h"

#include <array>

#include "engine/scene/scene_object.h"
#include "objects/obstacles/obstacle.h"

namespace hearthward {

void ZqEnemybase::Init() {
    Object().Get<Obstacle>()->additionalInfo_1 = 2;
}

void ZqEnemybase::Downgrade(int lvl) {
    constexpr std::array kPictures{"obst_enemybase_destr", "obst_enemybase01", "obst_enemybase02"};
    Obstacle& base = *Object().Get<Obstacle>();
    if (lvl == 0) base.additionalInfo_1 = 0;
    // The range is tested before at() is called, so only levels 0 to 2 index the table.
    base.ShowSprite(lvl >= 0 && lvl < std::ssize(kPictures) ? kPictures.at(lvl) : "");
}

void ZqEnemybase::GoHumorist() {
    Object().Get<Obstacle>()->GoHumorist();
}

}  // namespace hearthward
