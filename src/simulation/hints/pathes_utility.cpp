/*
 * Works out the crew that a tap on the object would need, collects the ways from houses of those
 * worker types, and passes the ones with an obstacle on to the display. With no object, or with
 * its UI item disabled, it resets the display instead.
 */
#include "simulation/hints/pathes_utility.h"

#include "engine/input/tap_item.h"
#include "objects/base_object.h"
#include "simulation/game_logic_manager.h"
#include "simulation/hints/pathes_highlighter.h"
#include "simulation/objects_manager.h"

namespace hearthward {

void PathesUtility::HighlightPathesForObject(BaseObject* obj) {
    if (!obj || (obj->uiItem && !obj->uiItem->IsEnabled())) {
        PathesHighlighter::I().Reset();
        return;
    }

    const GameLogicManager& logic = GameLogicManager::I();
    const ResourcesAmount crew = logic.GetWorkersAmountForAction(obj, logic.GetTapAction(obj));
    std::vector<PathInfo> blocked;
    for (auto& [path, house] : ObjectsManager::I().GetPathesToPerformAction(obj, crew.WorkersTypes(), true)) {
        if (path.ContainsObstacle()) blocked.push_back(std::move(path));
    }
    PathesHighlighter::I().HighlightPathes(blocked, *obj);
}

}  // namespace hearthward
