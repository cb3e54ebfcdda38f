/*
 * Turns the state that BoostsManager holds for one boostType into the look of a button, and sends
 * a click back to the same boost. Update shows the glow while the boost works and the filling face
 * while it cools. The cooldown line also serves as memory: its active flag tells whether the boost
 * was cooling at the last Update.
 */
#include "level_ui/hud/ui_boost_item.h"

#include "data/audio/audio_manager.h"
#include "engine/widgets/bars.h"
#include "framework/widgets/filled_sprite.h"
#include "level_ui/effects/effect_manager.h"

namespace hearthward {
namespace {

constexpr Color kUnavailableTint{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void UIBoostItem::OnClick() {
    // The manager would arm a free upgrade even while it cools down. A press that is refused says so, or it
    // passes for one that was taken.
    const BoostsManager::Boost& boost = BoostsManager::I().boosts.at(boostType);
    if (boost.isReadyToUse() || boost.isWorking()) {
        BoostsManager::I().UseBoost(boostType);
    } else {
        AudioManager::I().PlaySound(AudioClipId::sound_no_enough_resources);
    }
}

void UIBoostItem::Update() {
    const BoostsManager::Boost& boost = BoostsManager::I().boosts.at(boostType);
    const bool isWorking = boost.isWorking();
    const bool isCooling = boost.isAvailable && !isWorking && !boost.isReadyToUse();

    // Must come before the SetActive calls below. The line still has its state from the last
    // Update, so active together with ready marks the end of the cooldown, and the effect and
    // sound play once.
    if (sprite_coolDownLine->Object().IsActive() && boost.isReadyToUse()) {
        EffectManager::I().CreateEffect(EffectType::kEffect_BoostAvailable, Position() + effectSpawnLocalPos,
                                        nullptr, true);
        AudioManager::I().PlaySound(AudioClipId::sound_bonus_ready);
    }

    sprite_active->Object().SetActive(isWorking);
    workTimeProgressBar->Object().SetActive(isWorking && !boost.isToggled);
    sprite_background->Object().SetActive(!isWorking);
    sprite_foreground->Object().SetActive(boost.isAvailable && !isWorking);
    sprite_coolDownLine->Object().SetActive(isCooling);

    if (!boost.isAvailable) {
        sprite_background->color = kUnavailableTint;
        SetEnabled(false);
    } else if (!isWorking) {
        ShowCooldown(1 - boost.remainingCooldownTime / BoostsManager::BoostCooldownTime(boostType));
    } else if (!boost.isToggled) {
        workTimeProgressBar->SetValue(boost.remainingWorkTime / BoostsManager::BoostWorkTime(boostType));
    }
}

void UIBoostItem::ShowCooldown(float progress) {
    // With the default limits, half a cooldown gives 0.546.
    const float fill = Approximately(progress, 1) ? 1 : std::lerp(fill_minVal, fill_maxVal, progress);
    sprite_foreground->fillValue = fill;
    sprite_foreground->Build();

    SceneObject& line = sprite_coolDownLine->Object();
    line.localPosition = glm::mix(coolDownLine_minPos, coolDownLine_maxPos, progress);
    // The chord of a circle of diameter 1 at the height of the fill: 1 at 0.5, 0.8 at 0.2 and 0 at
    // the top. The max keeps a fill outside 0 to 1 from taking the root of a negative number.
    line.localScale.x = 2 * std::sqrt(std::max(0.0f, fill * (1 - fill)));
}

}  // namespace hearthward
