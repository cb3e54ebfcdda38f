/*
 * Shows arrows over the task points held by ObjectsManager. OpenPanel places them and OffAll
 * switches them off, which returns them to the pool that GetArrow searches before making a new
 * one.
 */
#include "tutorials/mission_implementation.h"

#include "simulation/objects_manager.h"

namespace hearthward {
namespace {

constexpr float kArrowLift = 150;

}  // namespace

void ZqMissionImplementation::OpenPanel() {
    SetArrows(ObjectsManager::I().taskObjectPoints);
}

// Adds to the arrows already showing; without OffAll in between, a second call puts more arrows on
// top.
void ZqMissionImplementation::SetArrows(const std::vector<Vec3>& points) {
    for (const Vec3& point : points) {
        SceneObject& arrow = GetArrow();
        arrow.SetPosition({point.x, point.y + kArrowLift, 0});
        // The world position is set first, and this then brings the arrow to its parent's depth.
        arrow.localPosition.z = 0;
        arrow.SetActive(true);
    }
}

void ZqMissionImplementation::OffAll() {
    for (SceneObject* arrow : spawnedArrows) arrow->SetActive(false);
}

SceneObject& ZqMissionImplementation::GetArrow() {
    for (SceneObject* arrow : spawnedArrows) {
        if (!arrow->IsActive()) return *arrow;
    }
    return *spawnedArrows.emplace_back(Instantiate(arrowTemplate, parent));
}

}  // namespace hearthward
