#pragma once

#include <vector>

#include "data/object_type.h"
#include "engine/core/ref.h"

namespace hearthward {

class BaseObject;
class PathPoint;

struct EnemyPathPoint {
    PathPoint* point = nullptr;
    int delay = 0;  ///< The seconds of rest before each departure from here.
    bool isOneShot = false;
};

/// One roaming walker of a level: what it is, when it comes and where it goes.
struct EnemyInfo {
    int id = 0;
    ObjectType objectType = ObjectType::Obj_None;  ///< The chest has no kind.
    std::vector<EnemyPathPoint> path;

    /// It comes `delay` seconds of game time after the last of these has gone.
    std::vector<Ref<BaseObject>> objectsToRemove;
    int delay = 0;
};

}  // namespace hearthward
