#pragma once

#include <string>

#include "engine/scene/component.h"

namespace hearthward {

class ProgressBar;
class Sprite;

/// The loading screen. It loads the player's `NextScene` in the background behind a bar that keeps its own
/// pace, slower for a level, whose backdrop is baked meanwhile.
class Loader final : public Component {
public:
    Ref<Sprite> progressRender;
    Ref<ProgressBar> progress;

private:
    void Start() override { StartRoutine(LoadNextScene()); }
    Routine LoadNextScene();
};

/// Leaves the present scene for another, by way of the loading screen.
void GoToScene(std::string name);

}  // namespace hearthward
