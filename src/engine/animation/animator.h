#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/sprite_frame.h"
#include "engine/core/event.h"
#include "engine/scene/scene_object.h"

namespace hearthward {

class Sprite;

/// A clip written as code: `pose` puts the animator's object as it should be at a time of the clip.
struct Motion {
    struct Mark {
        float time = 0;
        std::string name;
    };

    float length = 0;
    bool loop = false;
    std::function<void(SceneObject& object, float time)> pose;
    std::vector<Mark> events;
};

/// Leads from one state to another when a flag has a value, or when a trigger is set.
struct Transition {
    std::string from;  ///< Empty for any state.
    std::string to;
    std::string parameter;  ///< Empty for "when `from` has played to its end".
    bool value = true;
};

/// Plays named states, one at a time. A state is a motion that was added under its name, or else the atlases'
/// clip `clipPrefix + name`, shown on the sprite of the animator's object.
class Animator final : public Component {
public:
    Animator() = default;
    explicit Animator(std::string defaultState) : defaultState(std::move(defaultState)) {}

    void AddMotion(std::string name, Motion motion);
    void AddTransition(Transition transition);

    /// Calls `handler` whenever a clip comes to an event of that name.
    void On(std::string eventName, Callback<> handler);

    bool HasState(const std::string& name) const;

    /// Starts the state, unless it is playing already. One that does not exist is logged and changes nothing.
    void Play(const std::string& name);
    void Play() { Play(defaultState); }

    /// Starts the state at that many of its lengths, whatever is playing. Earlier events are not raised.
    void PlayFrom(const std::string& name, float normalizedTime);

    /// Leaves the pose as it is.
    void Stop() { isPlaying = false; }

    /// False after `Stop`, and once a state that does not loop has reached its end.
    bool IsPlaying() const { return isPlaying; }
    const std::string& State() const { return state; }
    float NormalizedTime() const;

    /// In seconds at speed 1; zero when there is no such state.
    float LengthOf(const std::string& name) const;

    void SetBool(const std::string& flag, bool value);
    bool GetBool(const std::string& flag) const { return flags.contains(flag); }
    void SetTrigger(const std::string& trigger) { triggers.insert(trigger); }

    /// Takes its clips from another family from now on, going on with the present state if that has it too.
    void SetClipPrefix(std::string prefix);

    std::string defaultState;

    /// Plays the default state whenever the animator is enabled with nothing playing.
    bool playAutomatically = true;

    /// Clips come in five facings ("/n", "/ne", "/e", "/se", "/s", mirrored for the west), picked by the
    /// object's turn about y: 0 is up and 90 is right.
    bool hasFacings = false;

    float speed = 1;

    /// When set, it scales time too: how a clip follows a clock other than plain time.
    std::function<float()> timeScale;

    /// A state that does not loop has reached its end.
    Event<const std::string&> event_finished;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Animate() override;

    std::string ClipName(const std::string& name, int facing) const;
    void FollowTransitions();
    void RaiseEvents(float from, float to);
    void Pose();

    std::string clipPrefix;
    std::map<std::string, Motion> motions;
    std::vector<Transition> transitions;
    std::map<std::string, Event<>> handlers;
    std::set<std::string> flags;
    std::set<std::string> triggers;

    std::string state;
    Motion current;
    std::vector<const FrameClip*> clips;  // One to a facing.
    Ref<Sprite> sprite;
    float time = 0;
    float eventsRaisedUpTo = 0;
    unsigned playCount = 0;  // Tells when a handler has started another state.
    bool isPlaying = false;
};

}  // namespace hearthward
