#pragma once

#include "engine/scene/component.h"

namespace hearthward {

class BaseObject;
class Sprite;

/// Lets the map object on the same scene object glow when the player could act on it. The glow is the sprite
/// "glow/" + the name of the picture that the object shows; a picture without one does not glow.
class HighlightingObject final : public Component {
public:
    /// Starts a glow unless one is running.
    void Highlight();
    bool IsHighlighting() const { return glow.IsRunning(); }

    bool ShouldBeHighlighted() const;

private:
    void Start() override;

    Routine Glow();

    Ref<BaseObject> currentBaseObj;
    Ref<Sprite> highlightSprite;
    RoutineHandle glow;
};

}  // namespace hearthward
