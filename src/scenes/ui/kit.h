#pragma once

#include <string>

#include "engine/drawing/text_layout.h"
#include "engine/scene/scene_object.h"

// The pieces that every screen is made of. Each adds a child to `parent`, in front of those added before it.

namespace hearthward {

class ProgressBar;
class ScrollArea;
class ScrollBar;
class Sprite;
class SpriteButton;
class Text;
class Toggle;

inline constexpr Color kCream = Color::Hex(0xfff8e4);
inline constexpr Color kInk = Color::Hex(0x5a3020);
inline constexpr Color kRedInk = Color::Hex(0xc2381f);

/// Cream letters with a dark outline: for wood, buttons and the open map.
TextStyle OnWood(float size, Vec2 box = {}, Align align = Align::Center);

/// Brown ink.
TextStyle OnParchment(float size, Vec2 box = {}, Align align = Align::Center);

/// An empty object that holds on to an edge of the screen; see `ScreenAnchor`.
SceneObject& AddAnchor(SceneObject& parent, std::string name, Vec2 anchor, float depth = 0);

/// Covers the screen unseen, and swallows the taps that would reach what lies behind it.
SceneObject& AddBlocker(SceneObject& parent, std::string name, float depth = 0);

Sprite& AddSprite(SceneObject& parent, const std::string& sprite, Vec2 position = {}, float scale = 1);

/// A sprite stretched to a size, its rim kept as drawn.
Sprite& AddPanel(SceneObject& parent, const std::string& sprite, Vec2 position, Vec2 size);

/// A picture file of the data folder, stretched to a size.
Sprite& AddPicture(SceneObject& parent, const std::string& path, Vec2 position, Vec2 size);

/// A text that the game fills in.
Text& AddText(SceneObject& parent, Vec2 position, const TextStyle& style, std::string text = {});

/// A fixed text from the string table.
Text& AddLabel(SceneObject& parent, const std::string& stringId, Vec2 position, const TextStyle& style);

enum class ButtonColor { Green, Orange, Red };

struct ButtonLook {
    ButtonColor color = ButtonColor::Orange;
    Vec2 size{420, 120};
};

/// With an empty `stringId` the label, a `Text` below the button's object, is the caller's to fill.
SpriteButton& AddButton(SceneObject& parent, std::string name, const std::string& stringId, Vec2 position,
                        Callback<> onClick, const ButtonLook& look = {});

struct RoundButtonLook {
    bool isGreen = false;
    float scale = 1;  ///< Of 140 units.
};

SpriteButton& AddRoundButton(SceneObject& parent, std::string name, const std::string& icon, Vec2 position,
                             Callback<> onClick, const RoundButtonLook& look = {});

Toggle& AddToggle(SceneObject& parent, std::string name, Vec2 position);
ScrollBar& AddSlider(SceneObject& parent, std::string name, Vec2 position, float width);

/// The bar's object holds the track, and its child "Fill" the part that grows.
ProgressBar& AddProgressBar(SceneObject& parent, std::string name, Vec2 position, Vec2 size,
                            const std::string& fill = "bar_fill", const std::string& track = "bar_track");

/// A scrolling column with a bar at its right. Fill its child "Content" downward from y = 0, and set its
/// `contentHeight`.
ScrollArea& AddScrollArea(SceneObject& parent, std::string name, Vec2 position, Vec2 size);

}  // namespace hearthward
