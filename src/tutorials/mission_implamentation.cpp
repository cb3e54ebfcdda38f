/*
 * Puts an arrow above each point that ObjectsManager lists for the tasks. The arrows come from a
 * pool that grows on demand, and OffAll hides them for reuse without destroying them.
 */
#include "tutorials/mission_implamentation.h"

#include "simulation/objects_manager.h"

namespace hearthward {
namespace {

constexpr float kArrowLift = 150;

}  // namespace

void ZqMissionImplamentation::OpenPanel() {
    SetArrows(ObjectsManager::I().taskObjectPoints);
}

void ZqMissionImplamentation::SetArrows(const std::vector<Vec3>& points) {
    // Arrows already showing are left on, so call OffAll before showing a new set.
    for (const Vec3& point : points) {
        SceneObject& arrow = GetArrow();
        arrow.SetPosition({point.x, point.y + kArrowLift, 0});
        // Set after the world position, so that the arrow ends at its parent's depth.
        arrow.localPosition.z = 0;
        arrow.SetActive(true);
    }
}

void ZqMissionImplamentation::OffAll() {
    for (SceneObject* arrow : spawnedArrows) arrow->SetActive(false);
}

SceneObject& ZqMissionImplamentation::GetArrow() {
    for (SceneObject* arrow : spawnedArrows) {
        if (!arrow->IsActive()) return *arrow;
    }
    return *spawnedArrows.emplace_back(Instantiate(arrowTemplate, parent));
}

}  // namespace hearthward
