/*
 * Replaces the sprite's picture at start with the seasonal one for its current name, if the object
 * has a sprite.
 */
#include "objects/animation/pick_snow_sprite.h"

#include "engine/drawing/sprite.h"
#include "engine/scene/scene.h"
#include "objects/snow_sprites.h"

namespace hearthward {

void ZqPickSnowSprite::Start() {
    if (auto* sprite = Object().Get<Sprite>()) sprite->SetSprite(SeasonalSprite(sprite->SpriteName()));
}

}  // namespace hearthward
