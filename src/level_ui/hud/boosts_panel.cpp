/*
 * Waits until the level data is loaded, since the offer depends on it, then hides what is not
 * offered and lays out the rest leftwards.
 */
#include "level_ui/hud/boosts_panel.h"

#include "level_ui/hud/ui_boost_item.h"
#include "simulation/boosts_manager.h"
#include "simulation/level_data_manager.h"

namespace hearthward {

void BoostsPanel::Start() {
    StartRoutine(ShowWhenLoaded());
}

Routine BoostsPanel::ShowWhenLoaded() {
    while (!LevelDataManager::I().IsLoaded()) co_await NextFrame{};

    std::vector<SceneObject*> offered;
    for (UIBoostItem* item : boostItems) {
        const bool isAvailable = BoostsManager::I().boosts.at(item->boostType).isAvailable;
        item->Object().SetActive(isAvailable);
        if (isAvailable) offered.push_back(&item->Object());
    }

    // At least 1, as a single button would otherwise divide by zero. With spacing 100, maxLength
    // 300 and five buttons, the step is 75 and the last button stands at -300.
    const float gaps = std::max(1.0f, static_cast<float>(offered.size()) - 1);
    const float step = std::min(spacing, maxLength / gaps);
    for (float x = 0; SceneObject * button : offered) {
        button->localPosition.x = x;
        x -= step;
    }
}

}  // namespace hearthward
