/*
 * Registers an object with the highlighter at start, answers whether the player could act on it
 * now, and plays its glow as a routine. The glow is a child sprite of the object's picture, made
 * on the first glow and reused by later ones. Its opacity is driven frame by frame and is back at
 * zero when the routine ends.
 */
#include "simulation/hints/highlighting_object.h"

#include "engine/assets/assets.h"
#include "engine/core/time.h"
#include "engine/drawing/sprite.h"
#include "engine/engine.h"
#include "engine/input/collider.h"
#include "objects/base_object.h"
#include "simulation/game_logic_manager.h"
#include "simulation/hints/objects_highlighter.h"

namespace hearthward {
namespace {

/// Of each rise and of each fall, in plain seconds.
constexpr float HIGHLIGHT_DURATION = 0.6f;
// Rises and falls in one glow; 2 * 0.6 * 3 gives a length of 3.6 seconds.
constexpr int HIGHLIGHT_TIMES = 3;
constexpr Color kGlowTint = Color::Hex(0xd8a850);

}  // namespace

void HighlightingObject::Start() {
    currentBaseObj = Object().Get<BaseObject>();
    auto* highlighter = Find<ObjectsHighlighter>();
    // An object without a picture is never registered, as Glow would have nothing to copy the
    // shape from.
    if (highlighter && currentBaseObj && currentBaseObj->spriteObject)
        highlighter->RegisterHighlightingObject(this);
}

bool HighlightingObject::ShouldBeHighlighted() const {
    const Collider* collider = Object().Get<Collider>();
    if (!collider || !collider->IsEnabled()) return false;

    const GameLogicManager& logic = GameLogicManager::I();
    // The action comes first because the path check and the feasibility check both depend on which
    // one it is.
    const ActionType action = logic.GetAvailableAction(currentBaseObj, true);
    return action != ActionType::Act_None && logic.PathExists(action, currentBaseObj) &&
           logic.CheckIfActionCanBeDone(action, currentBaseObj);
}

void HighlightingObject::Highlight() {
    if (!IsHighlighting() && currentBaseObj && currentBaseObj->spriteObject) glow = StartRoutine(Glow());
}

Routine HighlightingObject::Glow() {
    const Ref<Sprite> picture = currentBaseObj->spriteObject;
    // A copy of the name, so that the loop can notice when the picture changes to another sprite.
    const std::string pictureName = picture->SpriteName();
    const std::string glowName = "glow/" + pictureName;
    if (!picture->IsEnabled() || !GetAssets().HasSprite(glowName)) co_return;

    if (!highlightSprite) highlightSprite = picture->Object().AddChild("highlightElement").Add<Sprite>();
    highlightSprite->SetSprite(glowName);
    // Added light: laid over the picture like paint, it would make the object look faded and out of reach.
    highlightSprite->blend = BlendMode::Additive;
    highlightSprite->color = kGlowTint;
    // Copied at every glow, since the picture may have been flipped after the child was made.
    highlightSprite->flipX = picture->flipX;

    // The glow ends early when the object takes another shape.
    constexpr float kLength = 2 * HIGHLIGHT_DURATION * HIGHLIGHT_TIMES;
    for (float time = 0; time < kLength && picture->SpriteName() == pictureName; time += FrameTime()) {
        // PingPong climbs to 0.6 and returns, so the opacity is 0.5 at 0.3 s, 1 at 0.6 s and 0.5
        // again at 0.9 s.
        highlightSprite->SetAlpha(PingPong(time, HIGHLIGHT_DURATION) / HIGHLIGHT_DURATION);
        co_await NextFrame{};
    }
    // An early end can stop at any opacity, so it is cleared here.
    highlightSprite->SetAlpha(0);
}

}  // namespace hearthward
