#pragma once

#include "engine/scene/component.h"

namespace hearthward {

class ZqBonfireFireGameMode;

/// Gives the worker house or the bonfire on its object a light. The first ordinary bonfire makes the level
/// dark.
class ZqBonfireFire final : public Component {
public:
    /// The name of the light's template.
    static constexpr const char* kLightTemplate = "bonfire";

    /// May be called again: a holder gets one light.
    void Init();

    /// A worker has lit the bonfire.
    void BonfireIgnition();

private:
    void MakeLight(bool isHouse, int group);

    /// Leaves a dormant light of the group in the bonfire's place.
    void ActivatePyrophoricBonfire(int group);

    Ref<ZqBonfireFireGameMode> bonfire;
    bool hasLight = false;
};

}  // namespace hearthward
