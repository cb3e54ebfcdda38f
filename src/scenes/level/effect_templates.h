#pragma once

namespace hearthward {

class EffectManager;

/// Gives the manager the look of every kind of effect.
void SetEffectTemplates(EffectManager& manager);

}  // namespace hearthward
