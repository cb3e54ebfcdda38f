/*
 * Builds a black child over the whole view that catches taps, and fades it frame by frame; Awake
 * must have made it before a fade starts.
 */
#include "level_ui/scene_fade.h"

#include "engine/core/time.h"
#include "engine/drawing/sprite.h"
#include "engine/drawing/view.h"
#include "engine/input/collider.h"
#include "engine/input/tap_item.h"
#include "engine/scene/scene_object.h"

namespace hearthward {

void SceneFade::Awake() {
    SceneObject& curtain = Object().AddChild("Shadow");
    shadow = curtain.Add<Sprite>(kBlack, kWidestView);
    curtain.Add<Collider>(Rect::Centered(kWidestView));
    curtain.Add<TapItem>();
}

Routine SceneFade::FadeIn(float speed) {
    return Fade(1, 0, speed);
}

Routine SceneFade::FadeOut(float speed) {
    return Fade(0, 1, speed);
}

bool SceneFade::IsCovering() const {
    // Before Awake there is no sprite yet, and that counts as covered.
    return !shadow || shadow->Object().IsActive();
}

Routine SceneFade::Fade(float alpha, float target, float speed) {
    while (alpha != target) {
        shadow->Object().SetActive(true);
        shadow->SetAlpha(alpha);
        alpha = MoveTowards(alpha, target, speed * FrameTime());
        co_await NextFrame{};
    }
    // The loop leaves before drawing its last step, so the end value is set here. A clear curtain
    // is then switched off, which lets taps through.
    shadow->SetAlpha(target);
    shadow->Object().SetActive(target > 0);
}

}  // namespace hearthward
