/*
 * Adds an animator to the object for the first clip it can play and keeps it for later ones; a
 * stop before that does nothing.
 */
#include "objects/animation/atlas_picker.h"

#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"

namespace hearthward {

void AtlasPicker::PlayAnimation(const std::string& nameOfClip, bool isPlayAutomatically) {
    // Checked before the animator is created, so an object without the clip gains no component.
    if (!GetAssets().HasClip(nameOfClip)) return;
    if (!myAnimator) myAnimator = Object().Add<Animator>();
    myAnimator->playAutomatically = isPlayAutomatically;
    myAnimator->defaultState = nameOfClip;
    myAnimator->PlayFrom(nameOfClip, 0);
}

void AtlasPicker::StopCurrentAnimation() {
    if (myAnimator) myAnimator->Stop();
}

}  // namespace hearthward
