#pragma once

#include <string>

#include "data/game_data.h"

namespace hearthward {

/// The save file on disk. Whatever goes wrong, and whenever the process dies, it never destroys the
/// only copy of the player's progress.
class SaveFile {
public:
    explicit SaveFile(std::string filePath) : path(std::move(filePath)) {}

    /// The saved data, or a fresh start when there is none. A file whose contents cannot be decoded is moved
    /// aside. One that cannot be opened at all may still hold the progress, so it is left as it is, and
    /// nothing is written over it while this object lives.
    GameData Read();

    /// Replaces the file in one step. A failure is logged and leaves the old file whole.
    bool Write(const GameData& data);

    bool CannotOpen() const { return cannotOpen; }

private:
    bool MoveAside();

    std::string path;
    bool unreadableFileInPlace = false;
    bool cannotOpen = false;
};

}  // namespace hearthward
