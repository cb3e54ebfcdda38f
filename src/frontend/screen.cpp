/*
 * Pairs the bottom panel's slide with the fade of the scene, as routines that end when the fade
 * does.
 */
#include "frontend/screen.h"

#include "engine/animation/animator.h"
#include "framework/windows/window_manager.h"
#include "level_ui/scene_fade.h"

namespace hearthward {
namespace {

// In opacity a second.
constexpr float kRevealSpeed = 1.5f;
// A full change of 1 takes half a second here.
constexpr float kCoverSpeed = 2;

}  // namespace

Routine Screen::Reveal(float secondsOfBlack) const {
    bottomPanelAnim->Play("bottom_panel_show");
    // The panel is already sliding during this wait.
    if (secondsOfBlack > 0) co_await Seconds{secondsOfBlack};
    co_await shadowScene->FadeIn(kRevealSpeed);
}

Routine Screen::Cover() const {
    bottomPanelAnim->Play("bottom_panel_hide");
    co_await shadowScene->FadeOut(kCoverSpeed);
}

}  // namespace hearthward
