/*
 * Turns a share from 0 to 1 into a cropped sprite or a thumb's place on its track. Dragging and
 * calls from code go through the same clamped setter, which redraws first and then raises the
 * change event.
 */
#include "engine/widgets/bars.h"

#include "engine/drawing/sprite.h"
#include "engine/drawing/view.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/input/taps.h"

namespace hearthward {

ProgressBar::ProgressBar(Sprite& fill) : fill(fill) {
    SetValue(0);
}

void ProgressBar::SetValue(float share) {
    value = std::clamp(share, 0.0f, 1.0f);
    if (fill) fill->visiblePart.max.x = value;
}

void ScrollBar::SetValue(float share) {
    share = std::clamp(share, 0.0f, 1.0f);
    // A listener may set the same value again from inside the event: the call ends here and raises
    // nothing.
    if (share == value) return;
    value = share;
    Show();
    event_changed.Raise(*this);
}

void ScrollBar::Awake() {
    event_down.Add(Bind(this, &ScrollBar::FollowPointer));
    event_release.Add(Bind(this, &ScrollBar::FollowPointer));
    Show();
}

void ScrollBar::Update() {
    if (GetTaps().Pressed() == this) FollowPointer();
}

void ScrollBar::FollowPointer() {
    const Vec2 pointer = LocalToScreen(Object()).Inverse()(GetInput().PointerPosition());
    const Vec2 track = end - start;
    // Projects the pointer onto the track and ignores its distance from it: on a track from (0, 0)
    // to (200, 0), a pointer at (50, 30) gives 10000 / 40000 = 0.25.
    SetValue(glm::dot(pointer - start, track) / glm::dot(track, track));
}

void ScrollBar::Show() const {
    if (thumb) thumb->localPosition = {glm::mix(start, end, value), thumb->localPosition.z};
    if (fill) fill->SetValue(value);
}

}  // namespace hearthward
