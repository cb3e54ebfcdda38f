#pragma once

#include <deque>
#include <unordered_map>
#include <vector>

#include "data/level_description.h"
#include "framework/singleton.h"
#include "simulation/path_info.h"

namespace hearthward {

/// The nodes and edges along which everything in a level walks, and the search for the shortest way.
class PathGraph final : public zvLocalSingletonBehaviour<PathGraph> {
public:
    void LoadData(const std::vector<LDPathPoint>& path_points, const std::vector<LDPathJoint>& path_joints);

    /// Frees the nodes: whatever points at them must be gone first.
    void ClearAll();

    PathPoint* GetPathPointById(int id);

    /// The shortest route whose inner nodes are clear; either end may be blocked. From a node to itself that
    /// is the one node. Without a route it is the two ends, with the length `PNT_NO_WAY`.
    PathInfo CalculatePath(PathPoint* fromPnt, PathPoint* toPnt, bool ignoreObstacles = false);

    static float CalculatePathLength(const std::vector<PathPoint*>& points);
    static float CalculatePathLength(const PathInfo& path) { return CalculatePathLength(path.points); }

private:
    /// The best route to one node that a search has found so far.
    struct PathPointToFind {
        PathPoint* prevPoint = nullptr;
        float length = PNT_NO_WAY;
    };

    struct OpenPoint {
        auto operator<=>(const OpenPoint&) const = default;

        float length;
        int index;
    };

    void Search(PathPoint& from, const PathPoint& to, bool ignoreObstacles);
    PathPointToFind& RecordOf(const PathPoint& point);

    std::deque<PathPoint> pathPoints;
    std::deque<PathJoint> pathJoints;
    std::unordered_map<int, PathPoint*> pointsById;  // A level has as many lookups as nodes.

    // Kept between searches only for their memory.
    std::vector<PathPointToFind> pathPointsToFind;
    std::vector<OpenPoint> sortedPointsList;
};

}  // namespace hearthward
