#pragma once

#include "engine/scene/scene.h"
#include "framework/windows/window_custom_clip.h"

namespace hearthward {

class SceneObject;

/// The music room: a button for each of the game's tunes.
class MusicPanel final : public zvWindowCustomClip {
public:
    /// On a map, and in the main menu.
    void OnButtonClick_Ok();
    void OnButtonClick_Ok_InMainMenu();

    Ref<SceneObject> container;    ///< Its origin is the middle of the first row.
    Template extrasMusicTemplate;  ///< Carries an `ExtrasMusicButton`.
    float rowHeight = 0;

private:
    void Start() override;
};

}  // namespace hearthward
