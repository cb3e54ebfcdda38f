#pragma once

#include <vector>

#include "framework/windows/window_custom_clip.h"

namespace hearthward {

class Sprite;
class Text;

/// The window that opens a level: its piece of the story, a picture of its land, and its tasks.
class StartPanel final : public zvWindowCustomClip {
public:
    void OnButtonOk_Click();

    Ref<Text> textTitleUI;
    Ref<Text> startLevelTextUI;
    Ref<Sprite> startPictureSprite;

    /// One to a task slot. Each text's parent is its row.
    std::vector<Ref<Text>> tasksTexts;

private:
    void OnEnable() override;
};

}  // namespace hearthward
