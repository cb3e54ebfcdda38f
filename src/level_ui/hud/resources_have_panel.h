#pragma once

#include "engine/scene/component.h"

namespace hearthward {

class Text;
struct ResourcesAmount;

/// The HUD's four counters of goods.
class ResourcesHavePanel final : public Component {
public:
    Ref<Text> valueFood;
    Ref<Text> valueWood;
    Ref<Text> valueStone;
    Ref<Text> valueGem;

private:
    void Start() override;
    void Handleevent_resourcesAmountChanged(const ResourcesAmount& wallet);
};

}  // namespace hearthward
