#pragma once

#include <cstddef>
#include <vector>

#include "framework/singleton.h"
#include "frontend/screen.h"

namespace hearthward {

class SceneObject;

/// A comic strip: its panels stand in a row, and slide left by one for each click.
class ComicsManager final : public zvLocalSingletonBehaviour<ComicsManager>, public Screen {
public:
    void OnButton_Next();

    Ref<SceneObject> panelsHolder;
    std::vector<Ref<SceneObject>> panels;  ///< From left to right, evenly spaced.

private:
    void Start() override;
    Routine FadeIn();
    Routine FadeOut();
    Routine IE_Scroll();

    std::size_t currIndex = 0;
    bool isAnimate = false;
};

}  // namespace hearthward
