#pragma once

#include <string>

namespace hearthward {

struct GameOptions {
    /// Fifty levels and no extras, in place of the collector's edition.
    bool standardEdition = false;

    // Pages of a store. Without its address, the rating window or the "More games" button is left out.
    std::string ratingAddress{};
    std::string moreGamesAddress{};
};

/// Tells the engine about every scene and named template of the game.
void RegisterScenes(const GameOptions& options);

/// Registers the scenes and loads the first.
void StartGame(const GameOptions& options);

}  // namespace hearthward
