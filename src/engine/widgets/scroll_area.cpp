/*
 * Moves a column behind a clipped window. The wheel, a drag and the scroll bar all end in one
 * setter, which clamps the offset and places the content. The bar and the area update each other,
 * so each direction has a check that stops the echo.
 */
#include "engine/widgets/scroll_area.h"

#include "engine/drawing/view.h"
#include "engine/engine.h"
#include "engine/input/collider.h"
#include "engine/input/input.h"
#include "engine/input/taps.h"

namespace hearthward {
namespace {

constexpr float kDragThreshold = 16;
constexpr float kUnitsPerNotch = 130;

}  // namespace

ScrollArea::ScrollArea(Vec2 size, SceneObject& content) : size(size), content(content) {}

void ScrollArea::SetOffset(float value) {
    offset = std::clamp(value, 0.0f, Range());
    // Offset 0 puts the column's top at the window's top edge; with a height of 400 and an offset
    // of 50, y is 250.
    if (content) content->localPosition.y = size.y / 2 + offset;
    // A bar that is being pressed leads, so it is not written back to. A zero range would divide
    // by zero.
    if (scrollBar && Range() > 0 && GetTaps().Pressed() != scrollBar) scrollBar->SetValue(offset / Range());
}

void ScrollArea::Awake() {
    Object().clip = Rect::Centered(size);
    Object().Add<Collider>(Rect::Centered(size));
    Object().Add<TapItem>();
    if (scrollBar) {
        scrollBar->event_changed.Add(Bind(this, [this](const ScrollBar& bar) {
            // When the area itself moved the bar, the two shares are already equal and nothing
            // more happens.
            if (Range() > 0 && bar.Value() != offset / Range()) SetOffset(bar.Value() * Range());
        }));
    }
    SetOffset(offset);
}

bool ScrollArea::Holds(const TapItem* item) const {
    return item && item->Object().IsWithin(Object());
}

void ScrollArea::Update() {
    Taps& taps = GetTaps();
    const Input& input = GetInput();
    if (input.WheelNotchesUp() != 0 && Holds(taps.Hovered()))
        SetOffset(offset - input.WheelNotchesUp() * kUnitsPerNotch);

    if (!Holds(taps.Pressed())) {
        drag.reset();
        return;
    }
    const float pointerY = LocalToScreen(Object()).Inverse()(input.PointerPosition()).y;
    if (!drag) drag = Drag{pointerY, offset};
    // Once past the threshold the drag stays a drag, even if the pointer comes back to where it
    // began.
    drag->hasMoved |= std::abs(pointerY - drag->pointerY) > kDragThreshold;
    if (!drag->hasMoved) return;
    taps.CancelClick();
    // Counts from the start of the drag, so no error builds up: from offset 40, a pointer going
    // from 100 to 130 gives 70.
    SetOffset(drag->offset + pointerY - drag->pointerY);
}

}  // namespace hearthward
