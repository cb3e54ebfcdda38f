/*
 * Joins two portals into a pair whose ends act together. FindOtherPortal links them both ways,
 * after which activation and the end of building pass from either end to the other. A walker is
 * moved only if the portal it comes out at is active.
 */
#include "objects/structures/portal.h"

#include <utility>

#include "data/audio/audio_manager.h"
#include "engine/scene/scene_object.h"
#include "level_ui/effects/effect_manager.h"
#include "objects/base_moveable_object.h"
#include "simulation/objects_manager.h"

namespace hearthward {

void Portal::Init(ObjectType objType) {
    BaseBuilding::Init(objType);
    additionalInfo_1 = 1;
    ShowSprite("portal_green_disabled");
}

void Portal::Activate() {
    // The flag is set before the partner is called, so the partner's call back to this end returns
    // at once.
    if (std::exchange(isActivated, true)) return;
    ShowSprite("portal_green");
    PlayWorkAnimation();
    if (otherPortal) otherPortal->Activate();
}

void Portal::ShowBuildingEnd() {
    BaseBuilding::ShowBuildingEnd();
    // The qualified call bypasses the partner's override, which would call back here without end.
    if (otherPortal) otherPortal->BaseBuilding::ShowBuildingEnd();
}

void Portal::HandleMoveableObjectEnteredOtherPortal(BaseMoveableObject* obj) {
    if (!isActivated) return;
    obj->SetPosition({Vec2(fakeWorkPoint->Position()), obj->Position().z});
    for (const Portal* end : {this, otherPortal.Get()}) {
        if (end)
            EffectManager::I().CreateEffect(EffectType::kEffect_FarmGrow, end->EffectPosition(), nullptr,
                                            true);
    }
    AudioManager::I().PlaySound(AudioClipId::sound_portal);
}

void Portal::FindOtherPortal() {
    for (Portal* portal : ObjectsManager::I().PortalList()) {
        const bool isTwin =
            portal->additionalInfo_1 == additionalInfo_1 && portal->additionalInfo_2 == additionalInfo_2;
        // Once a twin is linked, otherPortal is set and the rest of the list is passed over.
        if (otherPortal || portal == this || portal->otherPortal || !isTwin) continue;
        otherPortal = portal;
        portal->otherPortal = this;
    }
}

}  // namespace hearthward
