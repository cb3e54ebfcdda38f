#pragma once

#include <string>

#include "engine/scene/component.h"

namespace hearthward {

class Sprite;

/// Shows the logo of the language and the edition. A sprite that has a size keeps the logo within it.
class ZqLogoLocalization final : public Component {
public:
    std::string GetFileName() const;

    std::string standartEditionLogo = "game_logo.png";
    std::string collectedEditionLogo = "ce_logo.png";

    /// When unset, the sprite on this object.
    Ref<Sprite> imageUI;

private:
    void Start() override;
    Routine LoadLogo();
};

}  // namespace hearthward
