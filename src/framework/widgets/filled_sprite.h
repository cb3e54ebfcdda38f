#pragma once

#include "engine/drawing/sprite.h"

namespace hearthward {

enum class FillDirection { Horizontal, Vertical };

/// A sprite of which only a share is drawn, from the left or the bottom; the picture is cut, not squeezed.
class FilledSprite final : public Sprite {
public:
    using Sprite::Sprite;

    /// Shows the fields below.
    void Build();

    /// Moves and resizes the sprite so that its lower corner shifts by `dMin` and its upper by `dMax`.
    /// An axis that would shrink to nothing is left alone.
    void ReshapeBounds(Vec2 dMin, Vec2 dMax);

    FillDirection fillDirection = FillDirection::Horizontal;
    bool isFillInverted = false;
    float fillValue = 1;

private:
    void Awake() override;
};

}  // namespace hearthward
