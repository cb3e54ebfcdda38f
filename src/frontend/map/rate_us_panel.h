#pragma once

#include <string>

#include "framework/windows/window_custom_clip.h"

namespace hearthward {

/// Asks for a rating in the store. Only going there stops the maps from asking again.
class RateUsPanel final : public zvWindowCustomClip {
public:
    /// Absent until the first visit to a map, then 0, and 1 once the player has gone to the store.
    static constexpr auto kPreference = "GameRated";

    void OnButtonNow_Clicker();
    void OnButtonLater_Clicker();
    void OnButtonNotNow_Clicker() { OnButtonLater_Clicker(); }

    std::string _urlAndroid;  ///< Used on every platform.
};

}  // namespace hearthward
