/*
 * Maps a resource kind to a sprite name and fits that sprite into a square. Both SetIcon overloads
 * end in the one that takes a name, unless the kind is out of range.
 */
#include "level_ui/popups/game_icon_view.h"

#include <array>

#include "engine/drawing/sprite.h"

namespace hearthward {
namespace {

/// By `ResourceType`.
constexpr std::array kIcons{"resurses_food_1",     "resurses_wood_1",   "resurses_stone_1",
                            "resurses_cristall_1", "ico_head_builder",  "ico_head_fireman",
                            "ico_head_mage",       "ico_head_humorist", "ico_trouvaille"};

}  // namespace

GameIconView::GameIconView(Sprite& iconSprite, float side) : iconSprite(iconSprite), side(side) {}

void GameIconView::SetIcon(ResourceType type) {
    // A negative value turns into a huge index here, so one comparison rejects both ends.
    if (const auto index = static_cast<std::size_t>(type); index < kIcons.size()) {
        SetIcon(kIcons[index]);
    } else {
        iconSprite->SetEnabled(false);
    }
}

void GameIconView::SetIcon(const std::string& name) {
    iconSprite->SetSprite(name);
    iconSprite->FitInside({side, side});
    // Brings the icon back after an unknown kind has hidden it.
    iconSprite->SetEnabled(true);
}

}  // namespace hearthward
