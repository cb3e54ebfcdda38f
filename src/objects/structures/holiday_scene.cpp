/*
 * Shows the stage unlit from Init on; ShowRestored, run by Restorable::Restore, swaps the sprite
 * and switches on every light.
 */
#include "objects/structures/holiday_scene.h"

#include "engine/scene/scene_object.h"

namespace hearthward {

void HolidayScene::Init(ObjectType objType) {
    Restorable::Init(objType);
    ShowSprite("holiday_scene");
}

void HolidayScene::ShowRestored() {
    ShowSprite("holiday_scene_on");
    for (SceneObject* light : lights) light->SetActive(true);
}

}  // namespace hearthward
