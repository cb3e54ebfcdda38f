#pragma once

#include "engine/scene/component.h"
#include "simulation/boosts_manager.h"

namespace hearthward {

class FilledSprite;
class ProgressBar;
class Sprite;

/// The button of one boost: it fills up while the boost cools down, and glows while it works.
class UIBoostItem final : public Component {
public:
    void OnClick();

    BoostsManager::BoostType boostType = BoostsManager::BoostType::None;
    Ref<FilledSprite> sprite_foreground;
    Ref<Sprite> sprite_background;
    Ref<Sprite> sprite_active;
    Ref<ProgressBar> workTimeProgressBar;

    /// Lies across the round face at the height of the fill. At scale 1 it is as wide as the face.
    Ref<Sprite> sprite_coolDownLine;

    float fill_minVal = 0.092f;
    float fill_maxVal = 1;
    Vec3 coolDownLine_minPos{0, -69.6f, -0.7f};
    Vec3 coolDownLine_maxPos{0, 19, -0.7f};
    Vec3 effectSpawnLocalPos{0, 30, -5};

private:
    void Update() override;
    void ShowCooldown(float progress);
};

}  // namespace hearthward
