#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "tutorials/steps/tutorial_target.h"

namespace hearthward {

class Collider;

/// Keeps an arrow, and a button if it has one, on a target. Both show only while the target is there, and the
/// button only while its tap would be taken.
class TutorialHint final : public Component {
public:
    /// Where the arrow stands, seen from the target.
    enum class Side { Above, Below, Left, Right };

    /// Looks for the target and moves onto it.
    void Follow();
    void ClickTarget() const;

    Sighting::State State() const { return state; }
    bool IsShown() const { return isShown; }
    /// What must stay in sight for the hint to make sense, in the interface's units.
    const std::optional<Rect>& Area() const { return area; }

    TutorialTarget target;
    /// The lesson is in what the game does with a tap that starts nothing: a warning, or an order taken back.
    bool showsWhenRefused = false;
    /// Above when unset, if there is room.
    std::optional<Side> side;

    /// Its origin is the tip, and it points down.
    Ref<SceneObject> arrow;
    /// A hint that only points has neither.
    Ref<SceneObject> ring;
    Ref<Collider> button;

private:
    void PlaceOn(const Rect& bounds, Side arrowSide);

    Sighting::State state = Sighting::State::Absent;
    bool isShown = false;
    std::optional<Rect> area;
};

/// What an object's collider covers, in the interface's units; without one, what those below it cover.
std::optional<Rect> InterfaceBoundsOf(const SceneObject& object);

/// What each picture that shows under `root` covers, in the interface's units.
std::vector<Rect> InterfaceBoundsOfPictures(const SceneObject& root);

}  // namespace hearthward
