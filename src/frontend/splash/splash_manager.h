#pragma once

#include "engine/scene/component.h"

namespace hearthward {

class SplashSequence;

/// What the game does first: it sees to a profile, waits for the launch settings and the publisher's
/// pictures, shows the game's own, and opens the main menu.
class SplashManager final : public Component {
public:
    Ref<SplashSequence> sequence;

private:
    void Start() override;
    Routine StartUp();
};

/// Marks the object that the game starts from.
class SplashStarter final : public Component {};

}  // namespace hearthward
