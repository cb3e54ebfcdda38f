/*
 * Walks a unit along a route and keeps its animation in step with the game clock. `GetPathToPoint`
 * builds the route, `StartRunToObject` replaces any walk under way, and the `RunToObject`
 * coroutine moves the unit frame by frame, crosses portals and cableways, waits at closed ferns
 * and calls back at the end. While game time stands still the unit is parked: it shows the idle
 * state, and any state asked for is kept until time runs again.
 */
#include "objects/base_moveable_object.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/input/tap_item.h"
#include "framework/app_timer.h"
#include "objects/obstacles/obstacle.h"
#include "objects/structures/cableway.h"
#include "objects/structures/portal.h"
#include "simulation/path_graph.h"

namespace hearthward {
namespace {

/// The portal or station on `to` whose partner stands on `from`.
template <class End>
End* FarEnd(const PathPoint* from, const PathPoint& to) {
    for (BaseObject* object : to.PointObjects()) {
        auto* end = dynamic_cast<End*>(object);
        if (end && end->otherPortal && end->otherPortal->ObjectPathPoint() == from) return end;
    }
    return nullptr;
}

Portal* OpenPortal(const PathPoint* from, const PathPoint& to) {
    return to.IsActivatedPortalPoint() ? FarEnd<Portal>(from, to) : nullptr;
}

Cableway* RunningCableway(const PathPoint* from, const PathPoint& to) {
    return to.IsRepairedCablewayPoint() ? FarEnd<Cableway>(from, to) : nullptr;
}

Obstacle* ClosedFern(const PathPoint& node) {
    BaseObject* blocker = node.Blocker();
    auto* fern = blocker && blocker->IsFern() ? dynamic_cast<Obstacle*>(blocker) : nullptr;
    return fern && !fern->IsOpened() ? fern : nullptr;
}

}  // namespace

void BaseMoveableObject::Awake() {
    AppTimer& timer = AppTimer::I();
    timer.event_GameTimeScaleChanged.Add(Bind(this, &BaseMoveableObject::HandleGameTimeScaleChanged));
    // A state has to be playing before the clock is looked at: if time stands still already, the
    // handler stores that state to resume later.
    PlayState(idleState);
    HandleGameTimeScaleChanged(timer.gameTimeScale());
}

Route BaseMoveableObject::GetPathToObject(BaseObject& obj) {
    return GetPathToPoint(obj.ObjectPathPoint());
}

Route BaseMoveableObject::GetPathToPoint(PathPoint* point) {
    // The first entry is where the unit stands, and the walk skips it. Without a target the route
    // holds nothing else, so the walk has no way to go and calls back.
    Route route{{Position()}};
    if (!point) return route;

    // A unit without a node of its own heads straight for the target, as the graph needs a node to
    // start from.
    std::vector<PathPoint*> nodes{point};
    if (objectPathPoint) nodes = PathGraph::I().CalculatePath(objectPathPoint, point, false).points;

    // The walker's own node is no detour to make, unless it is the way into a portal or a cableway.
    if (nodes.size() > 1 && !OpenPortal(nodes[0], *nodes[1]) && !RunningCableway(nodes[0], *nodes[1]))
        nodes.erase(nodes.begin());

    for (PathPoint* node : nodes) route.push_back({node->PointPosition(), node});
    return route;
}

void BaseMoveableObject::SetPosition(Vec3 pos) {
    Object().SetPosition(pos);
}

void BaseMoveableObject::StartRunToObject(Callback<> callback, Route path, BaseObject* obj) {
    // The old walk has to end first, or two routines would move the unit at once.
    curRunroutine.Stop();
    const RoutineHandle walk = StartRoutine(RunToObject(std::move(callback), std::move(path), obj));

    // A walk that has ended already may have started the next one from its callback.
    if (walk.IsRunning()) curRunroutine = walk;
}

Routine BaseMoveableObject::RunToObject(Callback<> callback, Route path, Ref<BaseObject> obj) {
    PlayAnimation();

    // What is left of this frame's way. It carries over a node, so the walker keeps both its pace and the
    // road.
    float stride = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Waypoint next = path[i];
        while (isRunPaused) co_await EndOfFrame{};

        if (next.node) {
            // The crossing takes the place of walking to this node. If it pauses the run, the wait
            // above holds the walk before the next waypoint.
            if (CrossTo(*next.node)) continue;
            if (Obstacle* fern = ClosedFern(*next.node)) co_await CheckObstacleRemoved(fern);
            // Set before the way is walked, so a route asked for in between starts from the node
            // ahead.
            SetObjectPathPoint(next.node);
        }

        LookAt(next.position);
        while (true) {
            const Vec2 way = next.position - Vec2(Position());
            const float distance = glm::length(way);
            // A stride of 10 with 4 to go leaves 6 for the next waypoint. A waypoint already
            // reached ends here as well, since 0 <= 0, so the division below does not meet a zero
            // distance.
            if (distance <= stride) {
                stride -= distance;
                break;
            }
            SetPosition({Vec2(Position()) + way * (stride / distance), WorkersLayer.z});
            co_await EndOfFrame{};
            // Taken after the wait, so it belongs to the new frame. A paused run gets no stride
            // and does not jump ahead when it resumes.
            stride = isRunPaused ? 0 : curRunSpeed() * AppTimer::I().gameDTime();
        }
        SetPosition({next.position, WorkersLayer.z});
    }
    while (isRunPaused) co_await EndOfFrame{};

    // The target may have become null on the way; the callback still runs.
    if (obj) {
        LookAt(obj->Position());
        if (obj->ObjectPathPoint()) SetObjectPathPoint(obj->ObjectPathPoint());
    }
    callback();
}

bool BaseMoveableObject::CrossTo(PathPoint& node) {
    if (Portal* portal = OpenPortal(objectPathPoint, node)) {
        portal->HandleMoveableObjectEnteredOtherPortal(this);
    } else if (Cableway* station = RunningCableway(objectPathPoint, node)) {
        station->HandleMoveableObjectEnteredOtherPortal(this);
    } else {
        return false;
    }
    // Changed only now, because both searches above need the node that the walker comes from.
    SetObjectPathPoint(&node);
    return true;
}

Routine BaseMoveableObject::CheckObstacleRemoved(Ref<Obstacle> targetObstacle) {
    if (OpensFerns()) {
        targetObstacle->FernOpened();
        co_return;
    }
    // A unit that cannot open ferns stands idle until the fern is open or its reference has become
    // null.
    PlayIdle();
    while (targetObstacle && !targetObstacle->IsOpened()) co_await NextFrame{};
    PlayAnimation();
}

void BaseMoveableObject::LookAt(Vec2 pos) {
    const Vec2 direction = Normalized(pos - Vec2(Position()));
    // A zero direction has no angle, so the model keeps facing as before. The angle counts from
    // the y axis: (0, 1) gives 0 and (1, 0) gives 90 degrees.
    if (direction != Vec2(0, 0))
        modelTransform->localRotation.y = glm::degrees(std::atan2(direction.x, direction.y));
}

void BaseMoveableObject::PlayAnimation(ActionType action, const std::string& animName) {
    const std::string state = GetAnimationNameAndEnableObjects(action, animName);
    PlayState(state);
    CallSoundAccordingToAnimation(state);
}

std::string BaseMoveableObject::GetAnimationNameAndEnableObjects(ActionType, const std::string& animName) {
    return animName.empty() ? runState : animName;
}

void BaseMoveableObject::PlayState(const std::string& state) {
    if (!isParked) {
        animator->speed = GetAnimationSpeed(state);
        animator->Play(state);
    } else if (state != prevAnimName) {
        // While parked, a new state is only noted, to play from its beginning later. Asking again
        // for the noted one keeps the time it had reached.
        prevAnimName = state;
        prevAnimTime = 0;
    }
}

const std::string& BaseMoveableObject::CurrentState() const {
    // A parked unit answers with the state it will resume, not with the idle one on show.
    return isParked ? prevAnimName : animator->State();
}

void BaseMoveableObject::HandleGameTimeScaleChanged(float val) {
    const bool isPaused = Approximately(val, 0);
    // A change from one running speed to another ends here; only stopping and starting matter.
    if (isPaused == isParked) return;
    if (isPaused) {
        prevAnimName = animator->State();
        prevAnimTime = animator->NormalizedTime();
        PlayState(idleState);
    } else {
        animator->speed = GetAnimationSpeed(prevAnimName);
        animator->PlayFrom(prevAnimName, prevAnimTime);
    }
    // Set last, because `PlayState` above must still reach the animator. Were the unit parked
    // already, the idle state would overwrite the one to resume.
    isParked = isPaused;
}

void BaseMoveableObject::SetVisibleCharacterModel(bool val) {
    modelTransform->SetActive(val);

    // One that cannot be seen cannot be tapped: the tap goes to what lies behind.
    if (uiItem) uiItem->SetEnabled(val);
}

void BaseMoveableObject::GetOffCabin() {
    if (!isRunPaused || !objectPathPoint) return;

    // While he waits, his node is already that of the station where he is to be set down.
    for (BaseObject* object : objectPathPoint->PointObjects()) {
        auto* station = dynamic_cast<Cableway*>(object);
        // The search ends at the first station whose partner lets him off.
        if (station && station->otherPortal && station->otherPortal->LetOff(*this)) return;
    }
}

void BaseMoveableObject::ContinueRunAnimation() {
    PlayAnimation();
}

}  // namespace hearthward
