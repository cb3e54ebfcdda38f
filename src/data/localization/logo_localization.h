#pragma once

#include <string>

#include "engine/scene/component.h"

namespace hearthward {

class Sprite;

/// Shows the logo of the language and the edition. A sprite that has a size keeps the logo within it.
class ZqLogoLocalization final : public Component {
public:
    static constexpr const char* kStandardEditionLogo = "game_logo.png";
    static constexpr const char* kCollectedEditionLogo = "ce_logo.png";

    std::string GetFileName() const;

    /// The picture file, in the data folder, of a logo with the names above.
    static std::string DefaultLogoPath();

    std::string standardEditionLogo = kStandardEditionLogo;
    std::string collectedEditionLogo = kCollectedEditionLogo;

    /// When unset, the sprite on this object.
    Ref<Sprite> imageUI;

private:
    void Start() override;
    Routine LoadLogo();
};

}  // namespace hearthward
