#pragma once

#include <string>

#include "engine/scene/component.h"
#include "frontend/outside.h"

namespace hearthward {

/// Lets a button open the store page of the team's other games.
class OurGames final : public Component {
public:
    void OpenOurGames() const { OpenWebAddress(_urlAndroid); }

    std::string _urlAndroid;  ///< Used on every platform.
};

}  // namespace hearthward
