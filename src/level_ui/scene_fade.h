#pragma once

#include "engine/scene/component.h"

namespace hearthward {

class Sprite;

/// The black curtain over a whole scene. It starts closed, and lets no tap through unless it is fully open.
/// Put it on an empty object at depth 0, and await its fades from a routine of the scene's controller.
class SceneFade final : public Component {
public:
    /// From black to clear. `speed` is opacity per plain second, so the screen fades while the game is
    /// paused.
    Routine FadeIn(float speed);

    /// From clear to black, where it stays.
    Routine FadeOut(float speed);

    /// False only while the curtain is fully open.
    bool IsCovering() const;

private:
    void Awake() override;
    Routine Fade(float alpha, float target, float speed);

    Ref<Sprite> shadow;
};

}  // namespace hearthward
