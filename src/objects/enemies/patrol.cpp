#include "objects/enemies/patrol.h"

#include <algorithm>
#include <utility>

#include "objects/base_moveable_object.h"
#include "simulation/path_point.h"

namespace hearthward {
namespace {

/// The times that a walker turns round and goes on.
constexpr int kPassCount = 1;

constexpr float kRemovalDelay = 0.1f;

Routine RunAndLeave(BaseMoveableObject* walker, PathPoint* node) {
    co_await walker->RunToObject(nullptr, walker->GetPathToPoint(node), nullptr);
    walker->DeInit(true, kRemovalDelay);
}

}  // namespace

void Patrol::Start(std::vector<EnemyPathPoint> path, Callback<> onFinished) {
    Stop();
    pathPoints = std::move(path);
    curPathPointInd = 0;
    pathDeltaInd = 1;
    m_CurrentPassCount = 0;
    if (pathPoints.empty()) return;

    spawnNode = pathPoints.front().point;
    walker.SetPosition(spawnNode->PointPosition() + BaseMoveableObject::WorkersLayer);
    walker.SetObjectPathPoint(spawnNode);
    routine_RunToNextPoint = walker.StartRoutine(RunToNextPoints(std::move(onFinished)));
}

Routine Patrol::RunToNextPoints(Callback<> onFinished) {
    walker.PlayAnimation();
    while (pathPoints.size() > 1) {
        // A rest of no seconds still lasts to the next frame, so a loop of no length cannot hang the game.
        co_await Seconds{static_cast<float>(pathPoints[curPathPointInd].delay)};
        while (walker.isRunPaused) co_await PhysicsStep{};

        if (!ChooseNextPoint()) {
            onFinished();
            co_return;
        }
        co_await walker.RunToObject(nullptr, walker.GetPathToPoint(pathPoints[curPathPointInd].point),
                                    nullptr);
    }
}

bool Patrol::ChooseNextPoint() {
    if (pathPoints[curPathPointInd].isOneShot) {
        pathPoints.erase(pathPoints.begin() + curPathPointInd);
    } else {
        curPathPointInd += pathDeltaInd;
    }

    const int count = static_cast<int>(pathPoints.size());
    if (curPathPointInd == count && pathPoints.back().point == pathPoints.front().point) {
        curPathPointInd = 1;
    } else if (curPathPointInd == (pathDeltaInd > 0 ? count : -1)) {
        curPathPointInd -= 2 * pathDeltaInd;
        pathDeltaInd = -pathDeltaInd;
        if (++m_CurrentPassCount > kPassCount) return false;
    }

    // Points that are visited once may have left too few for those steps.
    curPathPointInd = std::clamp(curPathPointInd, 0, count - 1);
    return true;
}

void Patrol::RunToSpawnPoint() {
    Stop();
    routine_RunToNextPoint = walker.StartRoutine(RunAndLeave(&walker, spawnNode));
}

}  // namespace hearthward
