#pragma once

#include "engine/scene/component.h"

namespace hearthward {

class Sprite;

/// Makes the fog sprite of its object breathe: its opacity and its size play their curves forward and
/// backward in turn, on plain time.
class FogAnimation final : public Component {
public:
    /// Different speeds keep neighbouring banks of fog out of step.
    explicit FogAnimation(float alphaSpeed = 1, float scaleSpeed = 1)
        : alphaSpeed(alphaSpeed), scaleSpeed(scaleSpeed) {}

private:
    void OnEnable() override;
    void Update() override;

    Ref<Sprite> sprite;
    Vec3 restingScale{1, 1, 1};
    float alphaSpeed;
    float scaleSpeed;
    float time = 0;
};

}  // namespace hearthward
