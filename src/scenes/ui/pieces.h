#pragma once

#include "engine/core/callback.h"
#include "engine/core/math.h"

namespace hearthward {

class Button;
class SceneObject;
class Screen;
class Sprite;
class SpriteButton;

// Larger pieces that several screens of the front end share.

/// The height at which buttons sit on the bottom edge of a window of that size.
constexpr float ButtonRow(Vec2 windowSize) {
    return 25 - windowSize.y / 2;
}

/// The one green button of a window, named "OkButton".
SpriteButton& AddOkButton(SceneObject& window, Vec2 windowSize, Callback<> onClick);

/// The large green "PlayButton", with letters to match its height.
void AddPlayButton(SceneObject& parent, Vec2 position, Vec2 size, Callback<> onClick);

/// Makes a sprite a button that is tinted by the pointer and sounds its click.
Button& MakeButton(Sprite& picture);

/// A wooden frame around a picture of that size. The picture is the caller's to set.
Sprite& AddFramedPicture(SceneObject& parent, Vec2 position, Vec2 size);

/// An empty object behind the windows, for all else that a screen shows.
SceneObject& AddStage(SceneObject& root);

/// Gives a screen its windows, its curtain and its sliding bottom panel. Returns the panel, whose origin is
/// the middle of the view's bottom edge.
SceneObject& AddScreenParts(SceneObject& root, Screen& screen);

}  // namespace hearthward
