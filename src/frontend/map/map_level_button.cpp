/*
 * Draws one level's spot from the player's profile and turns a click into a new current level. A
 * click changes the profile and then raises the map's update, so the spot that loses the flag
 * redraws along with the one that gains it. Pressing and releasing redraw this spot alone.
 */
#include "frontend/map/map_level_button.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "data/player.h"
#include "engine/drawing/sprite.h"
#include "engine/input/tap_item.h"
#include "engine/scene/scene_object.h"
#include "frontend/map/meta_map_manager.h"

namespace hearthward {

void MapLevelButton::Start() {
    TapItem& uiItem = *Object().Get<TapItem>();
    uiItem.event_click.Add(Bind(this, &MapLevelButton::HandleOnClick));
    uiItem.event_down.Add(Bind(this, &MapLevelButton::HandleOnDown));
    uiItem.event_release.Add(Bind(this, &MapLevelButton::HandleOnRelease));
    MetaMapManager::I().OnMapButtonUpdate.Add(Bind(this, &MapLevelButton::HandleOnMapButtonUpdate));
    HandleOnMapButtonUpdate();
}

void MapLevelButton::HandleOnMapButtonUpdate() {
    // Must come before the current level is read below, as it may change it.
    KeepCurrentLevelOnThisMap();
    Player& player = Player::I();
    const bool isLocked = player.MaxAvailableLevel() < levelNum;
    const bool isCurrent = !isLocked && player.CurrentLevel() == levelNum;
    // Levels count from 1 and the stars from 0, so levelNum must be at least 1.
    const int earned = player.levelStars()[levelNum - 1];

    constexpr std::array kSpotByStars{"spot_2", "spot_3", "spot_4", "spot_5"};
    // A finished level with 2 stars shows "spot_4"; the current one shows "spot_2" whatever it
    // earned, as starsGroup shows its stars. The clamp keeps a negative count from indexing before
    // the array.
    const int starsOnSpot = isCurrent ? 0 : std::clamp(earned, 0, Player::MAX_STARS);
    buttonSprite->SetSprite(isLocked ? "spot_1" : kSpotByStars[starsOnSpot]);
    flag->SetActive(isCurrent);
    starsGroup->SetActive(isCurrent && earned >= 0);
    if (!isCurrent) return;

    for (int star = 0; star < std::ssize(stars); ++star) stars[star]->SetActive(star < earned);
    MetaMapManager::I().selectEffect->SetPosition(Position());
}

void MapLevelButton::HandleOnClick() {
    // A locked spot leaves the current level as it was, but the redraw still follows.
    if (Player::I().MaxAvailableLevel() >= levelNum) Player::I().SetCurrentLevel(levelNum);
    MetaMapManager::I().UpdateButtons();
}

void MapLevelButton::KeepCurrentLevelOnThisMap() const {
    constexpr int kLastOfFirstMap = Player::level_world4;
    const bool isOnFirstMap = levelNum <= kLastOfFirstMap;
    if (isOnFirstMap == (Player::I().CurrentLevel() <= kLastOfFirstMap)) return;
    // Comes here only when the current level lies on the other map: a first-map spot pulls it back
    // to level_world4, a second-map spot moves it on to the level after.
    Player::I().SetCurrentLevel(isOnFirstMap ? kLastOfFirstMap : kLastOfFirstMap + 1);
}

}  // namespace hearthward
