/*
 * Swaps the ground picture, water and mist for those of the level asked for.
 */
#include "simulation/backdrop/background_manager.h"

#include "engine/drawing/sprite.h"
#include "simulation/backdrop/background_data.h"
#include "simulation/backdrop/water_surface.h"

namespace hearthward {

void BackgroundManager::LoadData(int levelID) {
    // Without this, a level that has no mask would keep the water of the one before.
    Clear();
    _backgroundRenderer->SetFrame(BackgroundData::GetBackgroundSprite(levelID));
    if (const auto mask = BackgroundData::GetMaskSprite(levelID)) {
        waterTile->SetMask(*mask);
        waterTile->Object().SetActive(true);
    }
    // Set either way on each load, since Clear does not touch it.
    levelEffect->SetActive(BackgroundData::NeedEffect(levelID));
}

void BackgroundManager::Clear() {
    _backgroundRenderer->SetFrame(nullptr);
    waterTile->Object().SetActive(false);
}

}  // namespace hearthward
