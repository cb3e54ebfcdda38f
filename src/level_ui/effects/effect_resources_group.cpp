/*
 * Walks the resource slots and spawns a separate floating effect for each positive amount, with a
 * pause after it. The floating effects are the manager's own entries, so they can outlast the
 * group.
 */
#include "level_ui/effects/effect_resources_group.h"

#include "level_ui/effects/effect_manager.h"
#include "level_ui/effects/effect_resource.h"

namespace hearthward {
namespace {

constexpr float kKindInterval = 0.5f;

void ShowAmount(ResourceType kind, int amount, Vec2 place, EffectType type) {
    auto* effect = EffectManager::I().Create<EffectResource>(type);
    if (!effect) return;
    effect->slot.Show(kind, type == EffectType::kEffect_FallDownResource ? -amount : amount);
    effect->Object().SetPosition({place, effect->Position().z});
    effect->Play();
}

}  // namespace

void EffectResourcesGroup::Play(const ResourcesAmount& res, Vec3 objPos, EffectType type) {
    EffectBase::Play();
    StartRoutine(Run(res, objPos, type));
}

// Takes the amounts by value, since the routine runs on when the caller's reference may be gone.
Routine EffectResourcesGroup::Run(ResourcesAmount res, Vec3 objPos, EffectType type) {
    for (int kind = 0; kind < ResourcesAmount::kSlots; ++kind) {
        // Amounts of 5, 0 and 3 appear at 0 and 0.5 seconds: an empty slot costs no pause.
        if (res[kind] <= 0) continue;
        ShowAmount(static_cast<ResourceType>(kind), res[kind], objPos, type);
        co_await Seconds{kKindInterval};
    }
    Stop();
}

}  // namespace hearthward
