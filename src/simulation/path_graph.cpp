/*
 * Loads the nodes and edges of a level and finds the shortest way between two nodes. `LoadData`
 * gives each node its index, and `Search` keeps its record of that node at the same index.
 * `CalculatePath` runs the search and then follows the `prevPoint` links back from the target. The
 * records are shared by all searches, so a route must be read out before the next search begins.
 */
#include "simulation/path_graph.h"

#include <algorithm>
#include <functional>

namespace hearthward {

void PathGraph::LoadData(const std::vector<LDPathPoint>& path_points,
                         const std::vector<LDPathJoint>& path_joints) {
    for (const LDPathPoint& record : path_points) {
        const int index = static_cast<int>(pathPoints.size());
        // A deque does not move its elements when it grows at the end, so the pointers kept in
        // `pointsById` and in the joints stay valid.
        PathPoint& point = pathPoints.emplace_back(Vec3(record.pos_x, record.pos_y, 0), record.id);
        point.indexInGraph = index;
        pointsById.emplace(record.id, &point);
    }
    for (const LDPathJoint& record : path_joints) {
        PathPoint* first = GetPathPointById(record.point_id01);
        PathPoint* second = GetPathPointById(record.point_id02);
        // A joint that names an unknown node is left out.
        if (!first || !second) continue;

        PathJoint& joint = pathJoints.emplace_back(record.id);
        joint.AddPoints(first, second);
        first->AddJoint(&joint);
        second->AddJoint(&joint);
    }
}

void PathGraph::ClearAll() {
    pointsById.clear();
    pathPoints.clear();
    pathJoints.clear();
}

PathPoint* PathGraph::GetPathPointById(int id) {
    const auto found = pointsById.find(id);
    return found == pointsById.end() ? nullptr : found->second;
}

PathInfo PathGraph::CalculatePath(PathPoint* fromPnt, PathPoint* toPnt, bool ignoreObstacles) {
    const auto isInGraph = [](const PathPoint* point) { return point && point->indexInGraph >= 0; };
    // A node outside the graph has the index -1 and no record, so it must be turned away before
    // the search.
    if (!isInGraph(fromPnt) || !isInGraph(toPnt)) return {{fromPnt, toPnt}, PNT_NO_WAY};

    Search(*fromPnt, *toPnt, ignoreObstacles);
    PathInfo path{{}, RecordOf(*toPnt).length};
    if (!path.Exists()) return {{fromPnt, toPnt}, PNT_NO_WAY};

    for (PathPoint* point = toPnt; point; point = RecordOf(*point).prevPoint) path.Add(point);
    std::ranges::reverse(path.points);
    return path;
}

// Dijkstra's search, which ends as soon as the target is the nearest open node.
void PathGraph::Search(PathPoint& from, const PathPoint& to, bool ignoreObstacles) {
    pathPointsToFind.assign(pathPoints.size(), {});
    RecordOf(from).length = 0;
    sortedPointsList = {{0, from.indexInGraph}};

    while (!sortedPointsList.empty()) {
        // `std::greater` puts the shortest entry on top of the heap; equal lengths are ordered by
        // index.
        std::ranges::pop_heap(sortedPointsList, std::greater());
        const auto [length, index] = sortedPointsList.back();
        sortedPointsList.pop_back();

        PathPoint& current = pathPoints[static_cast<std::size_t>(index)];
        if (&current == &to) return;
        // A node is listed again whenever a shorter way to it is found. If it was reached at 10
        // and then at 7, the entry of 10 comes up later and is skipped.
        if (length > RecordOf(current).length) continue;
        // A blocked node can be reached but not left. The start is exempt and the target has
        // already returned, so both may be blocked.
        if (!ignoreObstacles && &current != &from && current.IsObstaclePoint()) continue;

        for (const PathJoint* joint : current.Joints()) {
            const PathPoint& neighbour = *joint->OtherEnd(&current);
            const float candidate =
                length + glm::distance(current.PointPosition(), neighbour.PointPosition());
            if (candidate < RecordOf(neighbour).length) {
                RecordOf(neighbour) = {&current, candidate};
                sortedPointsList.push_back({candidate, neighbour.indexInGraph});
                std::ranges::push_heap(sortedPointsList, std::greater());
            }
        }
    }
}

PathGraph::PathPointToFind& PathGraph::RecordOf(const PathPoint& point) {
    return pathPointsToFind[static_cast<std::size_t>(point.indexInGraph)];
}

float PathGraph::CalculatePathLength(const std::vector<PathPoint*>& points) {
    float length = 0;
    // Starts at the second node, so an empty route or a single node has the length 0.
    for (std::size_t i = 1; i < points.size(); ++i)
        length += glm::distance(points[i - 1]->PointPosition(), points[i]->PointPosition());
    return length;
}

}  // namespace hearthward
