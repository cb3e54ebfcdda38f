#pragma once

#include <algorithm>
#include <vector>

#include "simulation/path_point.h"

namespace hearthward {

/// The length of a path that does not exist.
inline constexpr float PNT_NO_WAY = 1e8f;

/// A route from its first node to its last.
struct PathInfo {
    /// The spacing of the dots with which a path is drawn.
    static constexpr float HEX_SIZE = 60;

    bool Exists() const { return length < PNT_NO_WAY; }
    bool ContainsObstacle() const { return std::ranges::any_of(points, &PathPoint::IsObstaclePoint); }

    int Count() const { return static_cast<int>(points.size()); }
    PathPoint* operator[](int ind) const { return points[static_cast<std::size_t>(ind)]; }

    void Add(PathPoint* point) { points.push_back(point); }
    void Insert(int ind, PathPoint* point) { points.insert(points.begin() + ind, point); }
    void RemoveAt(int ind) { points.erase(points.begin() + ind); }
    void Clear() { *this = {}; }
    void CopyFrom(const PathInfo& path) { *this = path; }

    std::vector<PathPoint*> points;
    float length = 0;
};

}  // namespace hearthward
