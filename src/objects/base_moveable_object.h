#pragma once

#include <string>
#include <vector>

#include "data/action_type.h"
#include "objects/base_object.h"

namespace hearthward {

class Animator;
class Obstacle;
class PathPoint;

/// A place that a walk leads through: a node of the roads, or a spot beside them.
struct Waypoint {
    Vec2 position;
    PathPoint* node = nullptr;
};

/// The first waypoint is where the walker stands.
using Route = std::vector<Waypoint>;

/// Anything that walks the roads. It follows a route on game time, through portals and over cableways, and
/// shows what it is doing on its animator, which stands idle while the game is paused.
class BaseMoveableObject : public BaseObject {
public:
    /// Added to a node's position, it gives the place where a walker stands.
    static constexpr Vec3 WorkersLayer{0, 0, 500};
    static constexpr float RunSpeed = 500;
    static constexpr float DefaultAnimatorSpeed = 1.75f;

    /// In units a second of game time.
    virtual float curRunSpeed() const { return RunSpeed; }

    virtual Route GetPathToObject(BaseObject& obj);

    /// A straight line when no road is open.
    virtual Route GetPathToPoint(PathPoint* point);

    virtual void SetPosition(Vec3 pos);

    /// Replaces the walk in progress, whose callback then never runs. A walk of no length ends in this call.
    void StartRunToObject(Callback<> callback, Route path, BaseObject* obj);

    /// The walk itself. It ends facing `obj`, if there is one, and on its node.
    Routine RunToObject(Callback<> callback, Route path, Ref<BaseObject> obj);

    void LookAt(Vec2 pos);

    /// With no name, it plays the state that goes with the action; with no action either, the run.
    void PlayAnimation(ActionType action = ActionType::Act_None, const std::string& animName = {});
    virtual float GetAnimationSpeed(const std::string& /*animName*/) const { return DefaultAnimatorSpeed; }

    /// A hidden walker takes no taps.
    void SetVisibleCharacterModel(bool val);
    void SetPause(bool move) { isRunPaused = move; }

    /// Takes up the run again after a ride on a cableway.
    void ContinueRunAnimation();

    /// Steps out of a cableway's cabin that has not set the walker down yet, at the station where he went in.
    void GetOffCabin();

    /// Stops all that the walker is doing.
    void Disable() { StopAllRoutines(); }

    /// Carries the sprite, with its shadow, and the animator. Its turn about y picks the facing.
    Ref<SceneObject> modelTransform;
    Ref<Animator> animator;

    /// What the walker was last sent to.
    Ref<BaseObject> target;
    bool isRunPaused = false;

protected:
    void Awake() override;

    virtual std::string GetAnimationNameAndEnableObjects(ActionType action, const std::string& animName);
    virtual void CallSoundAccordingToAnimation(const std::string& /*animName*/) {}
    virtual void HandleGameTimeScaleChanged(float val);

    /// Whether it goes through a closed fern instead of waiting before it.
    virtual bool OpensFerns() const { return false; }

    /// Plays a state at its speed, with no tools or sounds. In a pause it is kept for when the game goes on.
    void PlayState(const std::string& state);
    void PlayIdle() { PlayAnimation(ActionType::Act_None, idleState); }

    /// The state that is playing, or that a pause has parked.
    const std::string& CurrentState() const;

    std::string runState = "Run";
    std::string idleState = "idle";
    RoutineHandle curRunroutine;

private:
    /// Hands the walker to the portal or the cableway that leads from its node to `node`, if one does.
    bool CrossTo(PathPoint& node);
    Routine CheckObstacleRemoved(Ref<Obstacle> targetObstacle);

    bool isParked = false;
    std::string prevAnimName;
    float prevAnimTime = 0;
};

}  // namespace hearthward
