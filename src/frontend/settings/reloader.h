#pragma once

#include "engine/scene/component.h"

namespace hearthward {

class Toggle;

/// Switches the screen mode and has the present scene start afresh in it, as soon as its object is activated.
class ZqReloader final : public Component {
public:
    void Reload();

    Ref<Toggle> fullScreenToggle;

private:
    void OnEnable() override { Reload(); }
};

}  // namespace hearthward
