#pragma once

#include <vector>

#include "engine/scene/scene.h"

namespace hearthward {

/// Shows an arrow over every object that a task is about, while the player looks the map over.
class ZqMissionImplementation final : public Component {
public:
    void OpenPanel();
    void ClosePanel() { OffAll(); }
    void SetArrows(const std::vector<Vec3>& points);
    void OffAll();
    /// An inactive arrow of the pool, or else a new one.
    SceneObject& GetArrow();

    static inline Ref<ZqMissionImplementation> Instance;

    Template arrowTemplate;
    Ref<SceneObject> parent;

private:
    void Awake() override { Instance = this; }

    std::vector<Ref<SceneObject>> spawnedArrows;
};

}  // namespace hearthward
