#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace hearthward {

class BaseObject;
class PathPoint;

/// An edge of the path graph, walked both ways.
class PathJoint {
public:
    explicit PathJoint(int jointID) : jointID(jointID) {}

    int JointID() const { return jointID; }
    const std::array<PathPoint*, 2>& Points() const { return points; }
    void AddPoints(PathPoint* first, PathPoint* second) { points = {first, second}; }

    PathPoint* OtherEnd(const PathPoint* end) const { return points[0] == end ? points[1] : points[0]; }

private:
    int jointID;
    std::array<PathPoint*, 2> points{};
};

/// A node of the path graph, and what stands on it. Nodes last as long as the level, so they are held by
/// plain pointers. A walker may own one more, outside the graph, for a place between nodes.
class PathPoint {
public:
    static constexpr int kOffGraph = -1;

    explicit PathPoint(Vec3 position = {}, int id = kOffGraph) : pointID(id), pointPosition(position) {}

    int PointID() const { return pointID; }
    void SetPointID(int id) { pointID = id; }
    Vec3 PointPosition() const { return pointPosition; }
    void SetPointPosition(Vec3 position) { pointPosition = position; }

    const std::vector<PathJoint*>& Joints() const { return joints; }
    void AddJoint(PathJoint* jnt) { joints.push_back(jnt); }
    void DelJoint(PathJoint* jnt) { std::erase(joints, jnt); }

    /// What stands here, in order of arrival. Destroyed objects are left out.
    std::vector<BaseObject*> PointObjects() const;

    /// Lists the object unless it is listed already.
    void AddObject(BaseObject* object);
    void RemoveObject(const BaseObject* object);

    /// The first object here that bars the way, if any.
    BaseObject* Blocker() const;

    bool IsObjectPoint() const;
    bool IsObstaclePoint() const { return Blocker() != nullptr; }
    bool IsDeactivatedPortalPoint() const;
    bool IsActivatedPortalPoint() const;
    bool IsRepairedCablewayPoint() const;
    bool IsBrokenCablewayPoint() const;

private:
    friend class PathGraph;

    BaseObject* FindObject(bool (*matches)(const BaseObject&)) const;

    int pointID;
    Vec3 pointPosition;
    std::vector<PathJoint*> joints;
    std::vector<Ref<BaseObject>> pointObjects;
    int indexInGraph = kOffGraph;
};

}  // namespace hearthward
