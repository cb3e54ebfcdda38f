#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"

namespace hearthward {

class Sprite;

/// The air of the land in which the current level lies: a translucent picture, and what drifts in it.
class Background final : public Component {
public:
    static constexpr std::size_t kLands = 5;

    /// The picture file, in the data folder, of the air of the land in which the level lies.
    static std::string PicturePath(int level);

    Ref<Sprite> backSprite;

    /// One for each land, inactive; any may be unset.
    std::array<Ref<SceneObject>, kLands> m_ParticlesPacks;

private:
    void Start() override;
};

}  // namespace hearthward
