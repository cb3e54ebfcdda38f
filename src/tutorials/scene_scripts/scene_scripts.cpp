/*
 * Small start-up actions for scene objects, each done once in Start from the player's data or the
 * scene's contents.
 */
#include "tutorials/scene_scripts/scene_scripts.h"

#include "data/player.h"
#include "engine/animation/animator.h"
#include "engine/drawing/text.h"
#include "engine/scene/scene.h"
#include "objects/darkness/bonfire_clouds.h"

namespace hearthward {

void AddResources::Start() {
    Player::I().AddResources({.food = food, .wood = wood, .stone = stone, .gem = gem});
}

void ZqChangeStartTextColor::Start() {
    constexpr Color kNightBlue = Color::Hex(0x0096ff);
    Object().Get<Text>()->color = Find<ZqBonfireClouds>() ? kNightBlue : kWhite;
}

void ZqPickAnimation::Start() {
    Animator& animator = *Object().Get<Animator>();
    // The suffix has to be in place before Play, which takes the clip from defaultState: "idle"
    // would become "idle_snow".
    if (Player::I().snow == 1) animator.defaultState += "_snow";
    animator.Play();
}

}  // namespace hearthward
