#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "framework/windows/window_custom_clip.h"

namespace hearthward {

class Sprite;
class SpriteButton;

/// Pages through the gallery's pictures, stopping at both ends.
class ArtPanel final : public zvWindowCustomClip {
public:
    void ChangeCurrentIndex();
    void OnLeftButtonClick();
    void OnRightButtonClick();
    /// On a map, and in the main menu.
    void OnButtonClick_Ok();
    void OnButtonClick_Ok_InMainMenu();

    std::vector<std::string> images;  ///< Picture files of the data folder; at least one.
    Ref<Sprite> currentImage;
    Ref<SpriteButton> LeftButton;
    Ref<SpriteButton> RightButton;

private:
    void Start() override;

    std::size_t _currentIndex = 0;
};

}  // namespace hearthward
