#pragma once

#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace hearthward {

class Animator;
class SceneFade;
class zvWindowManager;

/// What the controllers of the menu, the maps and the comic strip share: their windows, and coming out of
/// black and going back into it while the bottom panel slides.
class Screen {
public:
    Ref<zvWindowManager> windowManager;
    Ref<Animator> bottomPanelAnim;
    Ref<SceneFade> shadowScene;

protected:
    Routine Reveal(float secondsOfBlack = 0) const;
    Routine Cover() const;
};

/// The profile that is made for a player who has not been asked for a name.
inline constexpr auto kFirstProfileName = "Player";

// Entries of a profile's `comicsShowed`.
inline constexpr int kOpeningComic = 0;
inline constexpr int kSecondMapComic = 7;

}  // namespace hearthward
