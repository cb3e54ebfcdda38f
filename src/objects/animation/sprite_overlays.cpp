/*
 * Watches the source's frame and, when it changes, derives the name of each part's picture from
 * the source's sprite name and a suffix. A clip part without its clip is disabled, while a still
 * part without its sprite is given an empty name.
 */
#include "objects/animation/sprite_overlays.h"

#include <utility>

#include "engine/assets/assets.h"
#include "engine/drawing/sprite.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "objects/animation/atlas_picker.h"
#include "objects/snow_sprites.h"

namespace hearthward {
namespace {

void ShowStill(Sprite* part, const std::string& name) {
    if (part) part->SetSprite(GetAssets().HasSprite(name) ? SeasonalSprite(name) : "");
}

void ShowClip(Sprite* part, const std::string& name) {
    if (!part) return;
    const bool exists = GetAssets().HasClip(name);
    part->SetEnabled(exists);
    if (exists) part->Object().Get<AtlasPicker>()->PlayAnimation(name, true);
}

}  // namespace

void SpriteOverlays::Update() {
    // The exchange stores the new frame and returns the old one, so the lookups below run only on
    // a change.
    if (std::exchange(followed, source->Frame().get()) == source->Frame().get()) return;

    const std::string name = PlainSprite(source->SpriteName());
    ShowClip(idle, name + "_idle");
    ShowClip(work, name + "_work");
    ShowStill(rest, name + "_rest");
    ShowStill(front, name + "_front");
}

}  // namespace hearthward
