#pragma once

#include <string>
#include <vector>

#include "data/resources_amount.h"
#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "level_ui/popups/amount_slot.h"

namespace hearthward {

/// One layout of the info pop-up: a title, a row of what is needed, and the first kind of what is given.
class InfoPanel final : public Component {
public:
    /// The labels are string ids; `addLabel` follows the title as it is.
    void Show(const std::string& titleLabel, const std::string& needLabel, const std::string& giveLabel,
              const ResourcesAmount& need, const ResourcesAmount& give, const std::string& addLabel);
    void Hide();

    Ref<Text> textTitle;
    Ref<Text> textNeed;
    Ref<Text> textGive;
    Ref<SceneObject> needGroup;
    Ref<SceneObject> giveGroup;
    std::vector<AmountSlot> needSlots;
    AmountSlot giveSlot;
    Color enoughColor;
    Color notEnoughColor;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Writes the need row, coloured by what the wallet holds.
    void UpdatePanel(const ResourcesAmount& wallet);
    void ArrangeRows();

    ResourcesAmount cost;
};

}  // namespace hearthward
