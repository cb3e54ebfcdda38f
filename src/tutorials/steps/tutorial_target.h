#pragma once

#include <functional>
#include <string>

#include "simulation/boosts_manager.h"

namespace hearthward {

/// What a hint finds when it looks for its target.
struct Sighting {
    enum class State {
        Gone,      ///< For good.
        Absent,    ///< It may turn up.
        Coming,    ///< It is certain to be there soon.
        Refusing,  ///< It is there, but a tap would start nothing.
        Ready,
    };

    State state = State::Absent;
    /// Carries the collider and the tappable item; null unless the target is there.
    SceneObject* object = nullptr;
};

/// Something to point at. It is looked for afresh in every frame, so it may move, come and go.
using TutorialTarget = std::function<Sighting()>;

namespace targets {

/// The map object with that id in the level file, or whatever has been built in its place.
TutorialTarget Thing(int id);
/// The pile that the workshop with that id has made.
TutorialTarget PileOf(int id);
/// The other end of the portal with that id.
TutorialTarget TwinOf(int id);
/// The shaman, wherever he stands. He can be pointed at, but not tapped.
TutorialTarget Shaman();
/// The snatcher or the raptor that is on the map.
TutorialTarget AnyRaider();
TutorialTarget BoostButton(BoostsManager::BoostType type);
/// A part of the HUD, by the name of its object.
TutorialTarget Hud(std::string name);

}  // namespace targets

}  // namespace hearthward
