#pragma once

#include <future>
#include <utility>

#include "data/game_data.h"
#include "data/save_file.h"

namespace hearthward {

/// Owns the saved data in memory. The rest of the game reaches it through `Player`.
class PlayerProfile {
public:
    static PlayerProfile& I();
    static PlayerProfile& Instance() { return I(); }

    PlayerProfile();

    void Load();

    /// The data goes to the disk while the game plays on. Saves arrive in order, and before the game ends.
    void Save();

    /// True once, when the file could not be opened.
    bool TakeCannotOpenNotice() { return file.CannotOpen() && !std::exchange(isCannotOpenTold, true); }

    GameData data;

private:
    void FinishWriting();

    SaveFile file;
    bool isCannotOpenTold = false;
    std::future<void> writing;  // Waits when it is destroyed, so it comes after the file.
};

}  // namespace hearthward
