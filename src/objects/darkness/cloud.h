#pragma once

#include "engine/scene/component.h"

namespace hearthward {

class Animator;
class Collider;
class Sprite;

/// A piece of the darkness. It hides what lies under it and takes the taps, until a light touches it.
class ZqCloud final : public Component {
public:
    static constexpr const char* kFadeState = "cloudsOff";

    void HideCloud();

    /// The event at the end of the fade.
    void SelfDestroy();

    Ref<Animator> myAnimator;
    Ref<Collider> myCollider;
    Ref<Sprite> cloudSpriteRenderer;

private:
    void Awake() override;
};

/// Switches on the trigger of a light, which hides every cloud that it touches and is gone a second later.
void BurnAwayClouds(SceneObject& light);

}  // namespace hearthward
