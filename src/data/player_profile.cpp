#include "data/player_profile.h"

#include "engine/core/per_engine.h"
#include "engine/engine.h"
#include "platform/platform.h"

namespace hearthward {

PlayerProfile& PlayerProfile::I() {
    return PerEngine<PlayerProfile>();
}

PlayerProfile::PlayerProfile() : file(GetPlatform().Info().persistentFolder + "/player_config_v1.dat") {
    Load();
}

}  // namespace hearthward
