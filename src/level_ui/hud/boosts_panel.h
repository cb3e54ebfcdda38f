#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace hearthward {

class UIBoostItem;

/// The HUD's boost bar. It shows the buttons of the boosts that the level offers, in a row that ends at its
/// origin.
class BoostsPanel final : public Component {
public:
    /// From right to left.
    std::vector<Ref<UIBoostItem>> boostItems;

    /// From one button to the next, unless the row would grow longer than `maxLength`.
    float spacing = 0;
    float maxLength = 0;

private:
    void Start() override;
    Routine ShowWhenLoaded();
};

}  // namespace hearthward
