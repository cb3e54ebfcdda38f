#pragma once

#include <string>

#include "data/resource_type.h"
#include "engine/scene/component.h"

namespace hearthward {

class Sprite;

/// The icon of a kind of goods or crew.
class GameIconView final : public Component {
public:
    /// The icon is fitted into a square of that side.
    GameIconView(Sprite& iconSprite, float side);

    /// A value that is no kind hides the icon.
    void SetIcon(ResourceType type);
    void SetIcon(const std::string& name);

private:
    Ref<Sprite> iconSprite;
    float side;
};

}  // namespace hearthward
