#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/routine.h"
#include "objects/enemies/enemy_info.h"

namespace hearthward {

class BaseMoveableObject;

/// Leads a walker to the last point of a path and back to the first. A path that ends where it began is
/// walked for ever, and on a path of one point the walker stays.
class Patrol {
public:
    explicit Patrol(BaseMoveableObject& walker) : walker(walker) {}

    /// Puts the walker on the first point and starts afresh.
    void Start(std::vector<EnemyPathPoint> path, Callback<> onFinished);

    /// Leaves the walker where it stands.
    void Stop() const { routine_RunToNextPoint.Stop(); }

    /// Stops, walks to where the patrol began, and has the walker removed there.
    void RunToSpawnPoint();

private:
    Routine RunToNextPoints(Callback<> onFinished);

    /// False when the patrol is over.
    bool ChooseNextPoint();

    BaseMoveableObject& walker;
    PathPoint* spawnNode = nullptr;
    std::vector<EnemyPathPoint> pathPoints;
    int curPathPointInd = 0;
    int pathDeltaInd = 1;
    int m_CurrentPassCount = 0;
    RoutineHandle routine_RunToNextPoint;
};

}  // namespace hearthward
