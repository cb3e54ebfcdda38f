/*
 * Works out which workers the object's tap action calls for, asks for the paths from their houses
 * as if nothing stood in the way, and has those shown that do contain an obstacle. Without an
 * object, or when its UI item is disabled, the display is cleared.
 */
#include "simulation/hints/paths_utility.h"

#include "engine/input/tap_item.h"
#include "objects/base_object.h"
#include "simulation/game_logic_manager.h"
#include "simulation/hints/paths_highlighter.h"
#include "simulation/objects_manager.h"

namespace hearthward {

void PathsUtility::HighlightPathsForObject(BaseObject* obj) {
    if (!obj || (obj->uiItem && !obj->uiItem->IsEnabled())) {
        PathsHighlighter::I().Reset();
        return;
    }

    const GameLogicManager& logic = GameLogicManager::I();
    const ResourcesAmount crew = logic.GetWorkersAmountForAction(obj, logic.GetTapAction(obj));
    std::vector<PathInfo> blocked;
    for (auto& [path, house] : ObjectsManager::I().GetPathsToPerformAction(obj, crew.WorkersTypes(), true)) {
        if (path.ContainsObstacle()) blocked.push_back(std::move(path));
    }
    // An empty list is passed on too, since HighlightPaths then still removes the previous
    // display.
    PathsHighlighter::I().HighlightPaths(blocked, *obj);
}

}  // namespace hearthward
