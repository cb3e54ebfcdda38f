#pragma once

#include "engine/input/tap_item.h"

namespace hearthward {

class Sprite;

/// Shows a share from 0 to 1 by cutting a sprite off from the right.
class ProgressBar final : public Component {
public:
    explicit ProgressBar(Sprite& fill);

    float Value() const { return value; }
    void SetValue(float share);

private:
    Ref<Sprite> fill;
    float value = 0;
};

/// A thumb that the pointer drags along a track; the item's collider covers the whole track.
class ScrollBar final : public TapItem {
public:
    /// Where the thumb is at 0 and at 1, in the object's own units.
    ScrollBar(Vec2 start, Vec2 end) : start(start), end(end) {}

    float Value() const { return value; }

    /// Raises `event_changed` when the value changes, just as a drag does.
    void SetValue(float share);

    Ref<SceneObject> thumb;
    Ref<ProgressBar> fill;
    Event<ScrollBar&> event_changed;

private:
    void Awake() override;
    void Update() override;
    void FollowPointer();
    void Show() const;

    Vec2 start;
    Vec2 end;
    float value = 0;
};

}  // namespace hearthward
