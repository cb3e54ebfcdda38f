#pragma once

#include <string>

#include "engine/scene/component.h"

namespace hearthward {

class Text;

/// Greets whichever profile is selected.
class WelcomeLabel final : public Component {
public:
    void UpdateLabel(const std::string& id);

    Ref<Text> label;

private:
    void Awake() override;
};

}  // namespace hearthward
