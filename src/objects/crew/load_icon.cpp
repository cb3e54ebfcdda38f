/*
 * Puts a picture of what a unit carries on its icon, scaled to fit a fixed box.
 */
#include "objects/crew/load_icon.h"

#include "data/resources_amount.h"
#include "engine/drawing/sprite.h"
#include "framework/strings.h"

namespace hearthward {
namespace {

constexpr Vec2 kLoadSize{72, 66};

}  // namespace

void ShowLoad(Sprite& icon, const ResourcesAmount& load) {
    // Enum order decides which of several kinds is shown. An empty load leaves the icon untouched.
    for (const ResourceType type : ValuesOf<ResourceType>()) {
        if (type != ResourceType::Res_MaxIndex && load[type] != 0)
            return ShowLoad(icon, ToLower(NameOf(type)));
    }
}

void ShowLoad(Sprite& icon, const std::string& picture) {
    icon.SetSprite(picture);
    icon.FitInside(kLoadSize);
    icon.anchor = {0.5f, 0};
    icon.SetEnabled(true);
}

}  // namespace hearthward
