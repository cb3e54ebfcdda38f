#pragma once

#include "framework/windows/window_custom_clip.h"
#include "tutorials/guides/guide_view.h"

namespace hearthward {

/// The guide of the running level. It is reached from the pause window, and goes back there.
class GuidePanel final : public zvWindowCustomClip {
public:
    void OnButtonOk_Clicked();

    GuideView view;

private:
    void Start() override;
};

}  // namespace hearthward
