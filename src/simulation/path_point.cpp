/*
 * Keeps the list of objects on a node and works out from it whether the way is barred. The
 * yes-or-no queries and `Blocker` pass a test to `FindObject`, which skips references to destroyed
 * objects. No answer is stored, so activating a portal or restoring a station shows in the next
 * query.
 */
#include "simulation/path_point.h"

#include "objects/structures/cableway.h"
#include "objects/structures/portal.h"
#include "simulation/ref_lists.h"

namespace hearthward {
namespace {

// These kinds bar the way in any state. Portals and cableway stations depend on their state, so
// `Blocks` tests them separately.
constexpr KindSet kAlwaysBlocks = GameConsts::IsObstacle | GameConsts::IsObstacleUnit |
                                  GameConsts::IsResource | GameConsts::IsObst_Bees | GameConsts::IsObst_Troll;

template <bool kActivated>
bool IsPortal(const BaseObject& object) {
    // The kind is tested first, because the cast itself checks nothing.
    return object.IsPortal() && static_cast<const Portal&>(object).isActivated == kActivated;
}

template <bool kRestored>
bool IsStation(const BaseObject& object) {
    return object.IsCableway() && static_cast<const Cableway&>(object).isRestore == kRestored;
}

bool Blocks(const BaseObject& object) {
    return object.Is(kAlwaysBlocks) || IsPortal<false>(object) || IsStation<false>(object);
}

}  // namespace

std::vector<BaseObject*> PathPoint::PointObjects() const {
    return Living(pointObjects);
}

void PathPoint::AddObject(BaseObject* object) {
    // Dead references are swept out on each arrival, so they do not pile up.
    std::erase(pointObjects, nullptr);
    AddOnce(pointObjects, object);
}

void PathPoint::RemoveObject(const BaseObject* object) {
    std::erase(pointObjects, object);
}

// Takes a plain function pointer, so a lambda passed here cannot capture anything.
BaseObject* PathPoint::FindObject(bool (*matches)(const BaseObject&)) const {
    for (BaseObject* object : pointObjects) {
        if (object && matches(*object)) return object;
    }
    return nullptr;
}

BaseObject* PathPoint::Blocker() const {
    return FindObject(Blocks);
}

bool PathPoint::IsObjectPoint() const {
    return FindObject([](const BaseObject&) { return true; }) != nullptr;
}

bool PathPoint::IsDeactivatedPortalPoint() const {
    return FindObject(IsPortal<false>) != nullptr;
}

bool PathPoint::IsActivatedPortalPoint() const {
    return FindObject(IsPortal<true>) != nullptr;
}

bool PathPoint::IsRepairedCablewayPoint() const {
    return FindObject(IsStation<true>) != nullptr;
}

bool PathPoint::IsBrokenCablewayPoint() const {
    return FindObject(IsStation<false>) != nullptr;
}

}  // namespace hearthward
