#pragma once

#include "engine/scene/component.h"

namespace hearthward {

class Animator;

/// Folds the HUD's resource and bottom panels away, and brings them back.
class ZqAnimator final : public Component {
public:
    void OpenOrClosePanels();

    Ref<Animator> hidePanel;
    Ref<Animator> bottomPanel;
    /// That of the menu button, which pulses while the panels are away.
    Ref<Animator> buttonAnimation;
    bool IsOpen = true;
    bool useTweens = false;
};

}  // namespace hearthward
