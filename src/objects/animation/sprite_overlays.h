#pragma once

#include <string>

#include "engine/scene/component.h"

namespace hearthward {

class Sprite;
struct SpriteFrame;

/// Keeps the extra parts of a picture with it. Whenever the sprite changes to S, each part shows its own
/// picture for S, or nothing where the art has none.
class SpriteOverlays final : public Component {
public:
    Ref<Sprite> source;

    // The two that show clips have an `AtlasPicker` beside them.
    Ref<Sprite> idle;   ///< The clip S_idle.
    Ref<Sprite> work;   ///< The clip S_work. The object's work animation switches between this and `rest`.
    Ref<Sprite> rest;   ///< The sprite S_rest.
    Ref<Sprite> front;  ///< The sprite S_front, which is drawn over walkers.

private:
    void Start() override { Update(); }
    void Update() override;

    const SpriteFrame* followed = nullptr;
};

}  // namespace hearthward
