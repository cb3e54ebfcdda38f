/*
 * Keeps one GameData in memory and moves it to and from the file, reading on the calling thread
 * and writing on a background one.
 */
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

void PlayerProfile::Load() {
    // A pending write must end first, or the read could miss the latest save.
    FinishWriting();
    data = file.Read();
}

void PlayerProfile::Save() {
    // Each task owns a copy of the data and the future before it, so writes run in order while
    // `data` may change.
    writing = std::async(std::launch::async, [this, saved = data, earlier = std::move(writing)]() mutable {
        if (earlier.valid()) earlier.get();
        file.Write(saved);
    });

    // With no frames to keep smooth, waiting lets a run repeat exactly.
    if (!GetPlatform().IsVisible()) FinishWriting();
}

void PlayerProfile::FinishWriting() {
    if (writing.valid()) writing.get();
}

}  // namespace hearthward
