#pragma once

#include "framework/windows/window_custom_clip.h"

namespace hearthward {

/// The window of the menu and the maps that shows every trophy.
class AchievementsPanel final : public zvWindowCustomClip {
public:
    void OnButtonOk_Clicked();

private:
    void OnStartShow() override;
};

}  // namespace hearthward
