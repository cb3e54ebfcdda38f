#pragma once

#include "data/game_data.h"
#include "data/save_file.h"

namespace hearthward {

/// Owns the saved data in memory. The rest of the game reaches it through `Player`.
class PlayerProfile {
public:
    static PlayerProfile& I();
    static PlayerProfile& Instance() { return I(); }

    PlayerProfile();

    void Load() { data = file.Read(); }
    void Save() { file.Write(data); }

    GameData data;

private:
    SaveFile file;
};

}  // namespace hearthward
