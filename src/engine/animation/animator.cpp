/*
 * Plays one state at a time, from a copied motion or from frame clips whose timing is turned into
 * a motion, so that both run through the same code. On an animation step it follows at most one
 * transition, advances the time, poses the object, and then raises the events passed since the
 * last step and, at the end, `event_finished`. Handlers may stop the animator or start another
 * state, so `playCount` and `isPlaying` are checked again after they run.
 */
#include "engine/animation/animator.h"

#include <array>

#include "engine/assets/assets.h"
#include "engine/core/time.h"
#include "engine/drawing/sprite.h"
#include "engine/engine.h"

namespace hearthward {
namespace {

// The index is the turn from up in steps of 45 degrees, so 2 is "/e" at 90 and 4 is "/s" at 180.
constexpr std::array kFacings{"/n", "/ne", "/e", "/se", "/s"};
constexpr float kDegreesPerFacing = 45;
// `RaiseEvents` leaves out its lower bound, so starting from exactly 0 would lose an event on the
// first frame.
constexpr float kBeforeTheStart = -1e-6f;

/// The length and the events of a clip of frames.
Motion TimingOf(const FrameClip& clip) {
    Motion motion{.length = clip.Length(), .loop = clip.loop};
    // Frame 6 at 12 frames per second falls due at 0.5 s.
    for (const auto& [frame, name] : clip.events)
        motion.events.push_back({static_cast<float>(frame) / clip.framesPerSecond, name});
    return motion;
}

}  // namespace

void Animator::AddMotion(std::string name, Motion motion) {
    motions.insert_or_assign(std::move(name), std::move(motion));
}

void Animator::AddTransition(Transition transition) {
    transitions.push_back(std::move(transition));
}

void Animator::On(std::string eventName, Callback<> handler) {
    handlers[std::move(eventName)].Add(std::move(handler));
}

std::string Animator::ClipName(const std::string& name, int facing) const {
    return clipPrefix + name + (hasFacings ? kFacings.at(facing) : "");
}

bool Animator::HasState(const std::string& name) const {
    // With facings, "/n" stands for all five here, while `PlayFrom` needs every one of them.
    return motions.contains(name) || GetAssets().HasClip(ClipName(name, 0));
}

float Animator::LengthOf(const std::string& name) const {
    if (const auto motion = motions.find(name); motion != motions.end()) return motion->second.length;
    const FrameClip* clip = GetAssets().FindClip(ClipName(name, 0));
    return clip ? clip->Length() : 0;
}

void Animator::Play(const std::string& name) {
    // A state that has ended is no longer playing, so asking for it again restarts it.
    if (!isPlaying || name != state) PlayFrom(name, 0);
}

void Animator::PlayFrom(const std::string& name, float normalizedTime) {
    if (name.empty()) return;
    if (const auto motion = motions.find(name); motion != motions.end()) {
        current = motion->second;
        clips.clear();
    } else {
        // Gathered aside, so that a missing facing leaves the present state untouched.
        std::vector<const FrameClip*> found;
        for (int facing = 0; facing < (hasFacings ? std::ssize(kFacings) : 1); ++facing) {
            found.push_back(GetAssets().FindClip(ClipName(name, facing)));
            if (!found.back()) return;
        }
        clips = std::move(found);
        current = TimingOf(*clips.front());
    }

    state = name;
    time = normalizedTime * current.length;
    // Starting a 2 s state at 0.5 counts events up to and including 1 s as raised.
    eventsRaisedUpTo = normalizedTime > 0 ? time : kBeforeTheStart;
    isPlaying = true;
    ++playCount;
    Pose();
}

float Animator::NormalizedTime() const {
    return current.length > 0 ? time / current.length : 0;
}

void Animator::SetBool(const std::string& flag, bool value) {
    if (value) {
        flags.insert(flag);
    } else {
        flags.erase(flag);
    }
}

void Animator::SetClipPrefix(std::string prefix) {
    if (prefix == clipPrefix) return;
    clipPrefix = std::move(prefix);
    // A looping state's time is not wrapped, so this may exceed 1; `Pose` wraps it.
    if (isPlaying && HasState(state)) PlayFrom(state, NormalizedTime());
}

void Animator::OnEnable() {
    if (playAutomatically && !isPlaying) Play();
}

void Animator::OnDisable() {
    Stop();
    // Flags outlast being disabled, but a pending trigger does not.
    triggers.clear();
}

void Animator::Animate() {
    FollowTransitions();
    if (!isPlaying) {
        // A state that has ended still turns with its object.
        if (hasFacings) Pose();
        return;
    }

    time += FrameTimeOf(Object()) * speed * (timeScale ? timeScale() : 1);
    const bool hasEnded = !current.loop && time >= current.length;
    // Stops exactly at the end, so the last frame shows and an event due at the end is still
    // raised.
    if (hasEnded) time = current.length;
    Pose();

    const unsigned play = playCount;
    // The mark moves on before handlers run, so a state that one of them starts keeps the mark
    // that `PlayFrom` sets.
    RaiseEvents(std::exchange(eventsRaisedUpTo, time), time);
    if (!hasEnded || !isPlaying || play != playCount) return;
    isPlaying = false;
    // Passes a copy, because a handler that starts another state changes `state`.
    event_finished.Raise(std::string(state));
}

void Animator::FollowTransitions() {
    for (const Transition& transition : transitions) {
        if (transition.to == state || (!transition.from.empty() && transition.from != state)) continue;
        const std::string& parameter = transition.parameter;
        // The first match in the order of adding wins. A trigger is used up here, and only once
        // the present state fits; a flag never set counts as false, so it matches a `value` of
        // false at once.
        if (parameter.empty() ? !isPlaying
                              : triggers.erase(parameter) > 0 || GetBool(parameter) == transition.value) {
            PlayFrom(transition.to, 0);
            return;
        }
    }
}

void Animator::RaiseEvents(float from, float to) {
    const unsigned play = playCount;
    // A handler may replace `current`, so this checks for that before touching the events again.
    for (std::size_t i = 0; isPlaying && play == playCount && i < current.events.size(); ++i) {
        float due = current.events[i].time;
        if (current.loop && current.length > 0)
            due += std::floor((to - due) / current.length) * current.length;
        // Moves the event to its latest turn by `to`: in a 2 s loop, one at 0.5 with `to` at 4.6
        // falls due at 4.5. A step longer than the loop raises it once.
        const auto handler = handlers.find(current.events[i].name);
        if (due > from && due <= to && handler != handlers.end()) handler->second.Raise();
    }
}

void Animator::Pose() {
    const float phase = current.loop && current.length > 0 ? std::fmod(time, current.length) : time;
    if (current.pose) current.pose(Object(), phase);
    if (clips.empty()) return;
    if (!sprite) sprite = Object().Get<Sprite>();
    if (!sprite) return;

    // Brings the turn into -180..180: 270 becomes -90, which picks "/e" and mirrors it. Up and
    // down are never mirrored.
    const float heading = std::remainder(Object().localRotation.y, 360.0f);
    const long facing = hasFacings ? std::lround(std::abs(heading) / kDegreesPerFacing) : 0;
    if (hasFacings) sprite->flipX = heading < 0 && facing > 0 && facing < std::ssize(kFacings) - 1;

    const std::vector<FramePtr>& frames = clips[facing]->frames;
    const auto index =
        static_cast<std::size_t>(std::max(0.0f, phase / current.length) * static_cast<float>(frames.size()));
    // At the very end the index equals the number of frames, so it is held to the last.
    sprite->SetFrame(frames[std::min(index, frames.size() - 1)]);
}

}  // namespace hearthward
