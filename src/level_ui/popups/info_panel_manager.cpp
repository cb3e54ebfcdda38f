/*
 * Asks ObjectInfo what to say about an object, picks the panel whose number of need slots fits the
 * costs, and places it over the object. It remembers the shown panel so that the next one can
 * replace it.
 */
#include "level_ui/popups/info_panel_manager.h"

#include "level_ui/popups/info_panel.h"
#include "level_ui/popups/object_info.h"
#include "level_ui/popups/popup_placement.h"
#include "objects/base_map_object.h"

namespace hearthward {

void InfoPanelManager::ShowInfoPanel(BaseMapObject& obj) {
    const std::optional<ObjectInfo> info = ObjectInfo::Of(obj);
    // Returning before the hide leaves a pop-up that is already up in place.
    if (!info) return;
    HideInfoPanel();

    std::size_t kinds = 0;
    for (int kind = 0; kind < ResourcesAmount::kSlots; ++kind) {
        if (info->need[kind] > 0) ++kinds;
    }
    // Three kinds of cost take entry 2; no cost at all shares entry 0 with one kind.
    const std::size_t layout = kinds > 0 ? kinds - 1 : 0;
    if (layout >= panels.size()) return;

    currShowedPanel = panels[layout];
    currShowedPanel->Show(info->titleLabel, info->needLabel, info->giveLabel, info->need, info->give,
                          info->titleSuffix);
    PlacePopup(*panelsContainer, obj.Position(), panelOffset);
}

void InfoPanelManager::HideInfoPanel() {
    if (currShowedPanel) currShowedPanel->Hide();
    currShowedPanel = nullptr;
}

}  // namespace hearthward
