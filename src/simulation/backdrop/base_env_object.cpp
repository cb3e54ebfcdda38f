/*
 * Chooses a decoration's sprite by the name of its enum value, with a snowy variant where one
 * exists.
 */
#include "simulation/backdrop/base_env_object.h"

#include "engine/assets/assets.h"
#include "engine/drawing/sprite.h"
#include "engine/engine.h"
#include "framework/strings.h"

namespace hearthward {

void BaseEnvObject::Init(EnvironmentType objType, int snow) {
    // Env_None and Env_Max mark no real kind, so the sprite is switched off instead of looking for
    // a picture.
    const bool hasPicture = objType != EnvironmentType::Env_None && objType != EnvironmentType::Env_Max;
    spriteEnvObject->SetEnabled(hasPicture);
    if (!hasPicture) return;

    const std::string name = GetSpriteName(objType);
    const std::string snowy = name + "_snow";
    spriteEnvObject->SetSprite(snow == 1 && GetAssets().HasSprite(snowy) ? snowy : name);
}

std::string BaseEnvObject::GetSpriteName(EnvironmentType objType) {
    // Env_place_big gives "place_big", so renaming an enum value also changes the sprite it asks
    // for.
    return ReplaceAll(std::string(NameOf(objType)), "Env_", "");
}

}  // namespace hearthward
