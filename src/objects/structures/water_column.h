#pragma once

#include <vector>

#include "objects/base_map_object.h"

namespace hearthward {

/// A well, at which the crew queues for water.
class WaterColumn final : public BaseMapObject {
public:
    void Init(ObjectType objType) override;
    void Restore();

    /// Where water is drawn.
    WorkPoint* waterPoint() const;

    /// Null when all are held.
    WorkPoint* GetFreeQueuePoint();

    bool isDestroyed = false;
    std::vector<Ref<Unit>> queueWorker;
    std::vector<Ref<Unit>> queue;

    /// Shown while water is drawn.
    Ref<SceneObject> bucket;
};

}  // namespace hearthward
