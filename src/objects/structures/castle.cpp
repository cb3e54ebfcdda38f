/*
 * Swaps the ruin for the castle when Restorable::Restore calls ShowRestored, then lets Pulse vary
 * the halo's alpha frame by frame.
 */
#include "objects/structures/castle.h"

#include "engine/core/time.h"
#include "engine/drawing/sprite.h"
#include "engine/scene/scene_object.h"

namespace hearthward {

void Castle::Init(ObjectType objType) {
    Restorable::Init(objType);
    ShowSprite("castle_ruin");
}

void Castle::ShowRestored() {
    ShowSprite("castle");
    m_Particles->SetActive(true);
    // Follows ShowSprite, so that the glow is named after the castle and not the ruin.
    halo->SetSprite("glow/" + spriteObject->SpriteName());
    StartRoutine(Pulse());
}

Routine Castle::Pulse() {
    while (halo) {
        halo->SetAlpha(PingPong(static_cast<float>(Time()), 1));
        co_await NextFrame{};
    }
}

}  // namespace hearthward
