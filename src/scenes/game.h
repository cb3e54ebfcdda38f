#pragma once

namespace hearthward {

struct GameOptions {
    /// Fifty levels and no extras, in place of the collector's edition.
    bool standardEdition = false;
};

/// Tells the engine about every scene and named template of the game.
void RegisterScenes(const GameOptions& options);

/// Registers the scenes and loads the first.
void StartGame(const GameOptions& options);

}  // namespace hearthward
