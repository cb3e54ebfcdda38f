#pragma once

#include <map>
#include <optional>
#include <vector>

#include "framework/singleton.h"
#include "level_ui/effects/effect_base.h"
#include "level_ui/effects/effect_type.h"

namespace hearthward {

/// Makes the level's visual effects from their templates, and destroys each once it has stopped.
/// An effect that is made without `isAutoPlay` must be played at once, or it is gone by the next frame.
class EffectManager final : public zvLocalSingletonBehaviour<EffectManager> {
public:
    /// Null when the scene has no template of that kind.
    EffectBase* CreateEffect(EffectType type, bool isAutoPlay);
    EffectBase* CreateEffect(EffectType type, SceneObject* parent, bool isAutoPlay);
    EffectBase* CreateEffect(EffectType type, Vec3 worldPos, SceneObject* parent, bool isAutoPlay);

    /// Makes an effect whose own `Play` takes arguments, for the caller to play.
    template <class Effect>
    Effect* Create(EffectType type) {
        return dynamic_cast<Effect*>(CreateEffect(type, false));
    }

    bool CanFinishLevel() const;

    std::map<EffectType, Template> templates;

private:
    void DoAwake() override;
    void Update() override;
    EffectBase* Spawn(EffectType type, std::optional<Vec3> worldPos, SceneObject* parent, bool isAutoPlay);

    std::vector<Ref<EffectBase>> effectsList;
};

}  // namespace hearthward
