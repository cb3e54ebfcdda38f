/*
 * Spawns effects from a map of templates and keeps them in a list that Update sweeps. The playing
 * flag decides how long an entry lives: one that is not playing at a sweep is destroyed and
 * dropped. The manager also turns the player's resource events into floating amounts, and tells
 * whether a listed effect still holds back the end of the level.
 */
#include "level_ui/effects/effect_manager.h"

#include <algorithm>

#include "data/player.h"
#include "level_ui/effects/effect_resources_group.h"

namespace hearthward {

void EffectManager::DoAwake() {
    const auto showChange = [this](const ResourcesAmount& amount, Vec3 place, ResourcesChange change) {
        // Null when the template is missing or its effect is of another class, as Create ends in a
        // dynamic_cast.
        auto* group = Create<EffectResourcesGroup>(EffectType::kEffect_ResourceGroup);
        if (!group) return;
        const bool isGain = change == ResourcesChange::Gain;
        group->Play(amount, place,
                    isGain ? EffectType::kEffect_FlyUpResources : EffectType::kEffect_FallDownResource);
    };
    Player::I().event_resourcesEffect.Add(Bind(this, showChange));
}

EffectBase* EffectManager::CreateEffect(EffectType type, bool isAutoPlay) {
    return Spawn(type, {}, nullptr, isAutoPlay);
}

EffectBase* EffectManager::CreateEffect(EffectType type, SceneObject* parent, bool isAutoPlay) {
    EffectBase* effect = CreateEffect(type, isAutoPlay);
    // An autoplayed effect has already started by now, before it gets its parent.
    if (effect && parent) effect->Object().SetParent(parent);
    return effect;
}

EffectBase* EffectManager::CreateEffect(EffectType type, Vec3 worldPos, SceneObject* parent,
                                        bool isAutoPlay) {
    return Spawn(type, worldPos, parent, isAutoPlay);
}

EffectBase* EffectManager::Spawn(EffectType type, std::optional<Vec3> worldPos, SceneObject* parent,
                                 bool isAutoPlay) {
    const auto source = templates.find(type);
    if (source == templates.end()) return nullptr;

    auto* effect = Instantiate(source->second, parent, worldPos).Get<EffectBase>();
    effectsList.emplace_back(effect);
    if (isAutoPlay) effect->Play();
    return effect;
}

bool EffectManager::CanFinishLevel() const {
    // Null entries may stand in the list until Update drops them, and they do not hold up the
    // level.
    return std::ranges::all_of(
        effectsList, [](const EffectBase* effect) { return !effect || effect->IsCanFinishLevel(); });
}

void EffectManager::Update() {
    std::erase_if(effectsList, [](const EffectBase* effect) {
        if (effect && effect->IsPlaying()) return false;
        if (effect) Destroy(effect->Object());
        return true;
    });
}

}  // namespace hearthward
