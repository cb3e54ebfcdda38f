#pragma once

#include <vector>

#include "data/resources_amount.h"
#include "engine/core/color.h"
#include "objects/buildings/base_building.h"

namespace hearthward {

class GameIconView;
class Text;

/// The market, which trades one resource for another. The first tap shows its offer, the second takes it.
class Hall final : public BaseBuilding {
public:
    void Init(ObjectType objType) override;
    void ShowInfoPanel() override;
    void HideInfoPanel() override;

    /// Switches a light, and goes on switching it at random intervals.
    void ToggleLight(SceneObject* light, bool isEnabled);

    ResourceType type_from = ResourceType::Res_Food;
    ResourceType type_to = ResourceType::Res_Food;
    ResourcesAmount res_from;  ///< What the player pays.
    ResourcesAmount res_to;

    Ref<SceneObject> tradePanel;
    Ref<Text> lbl_title;
    Ref<Text> lbl_from;
    Ref<Text> lbl_to;
    Ref<GameIconView> icon_from;
    Ref<GameIconView> icon_to;
    Color enoughColor;
    Color notEnoughColor;
    std::vector<Ref<SceneObject>> lights;
};

}  // namespace hearthward
