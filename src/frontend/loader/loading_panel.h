#pragma once

#include "framework/windows/window_custom_clip.h"

namespace hearthward {

class Animator;

/// A window that plays the clip "Show" while it opens and "Hide" once it is open.
class LoadingPanel final : public zvWindowCustomClip {
public:
    void OnStartShow() override;
    void OnFinishShow() override;

    Ref<Animator> m_Animation;
};

}  // namespace hearthward
