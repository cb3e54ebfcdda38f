#pragma once

#include <string>

#include "engine/scene/component.h"

namespace hearthward {

class Sprite;

/// Shows the game's plain logo, the Russian one on a Russian system.
class LogoLoader final : public Component {
public:
    /// The picture file, in the data folder.
    static std::string LogoPath();

    Ref<Sprite> logoRender;

private:
    void Start() override { StartRoutine(LoadLogo()); }
    Routine LoadLogo();
};

}  // namespace hearthward
