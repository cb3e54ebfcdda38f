#pragma once

#include <vector>

#include "framework/singleton.h"

namespace hearthward {

class BaseMapObject;
class InfoPanel;

/// Shows over an object what it is, what its job costs and what that yields. One pop-up shows at a time.
class InfoPanelManager final : public zvLocalSingletonBehaviour<InfoPanelManager> {
public:
    /// Does nothing for an object that has nothing to tell.
    void ShowInfoPanel(BaseMapObject& obj);
    void HideInfoPanel();

    Ref<SceneObject> panelsContainer;

    /// Entry n - 1 has n need slots.
    std::vector<Ref<InfoPanel>> panels;

    Vec3 panelOffset{0, 100, 0};

private:
    Ref<InfoPanel> currShowedPanel;
};

}  // namespace hearthward
