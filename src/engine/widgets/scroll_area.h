#pragma once

#include <optional>

#include "engine/widgets/bars.h"

namespace hearthward {

/// A window onto a tall column, moved by dragging or by the wheel. A drag that begins on a button in the
/// column scrolls too, and does not click it. It gives its object a clip, a collider and an item of its own.
class ScrollArea final : public Component {
public:
    /// The window is centred on the object; `content` is a child whose origin is the top of the column.
    ScrollArea(Vec2 size, SceneObject& content);

    /// How far the column has moved up.
    float Offset() const { return offset; }
    void SetOffset(float value);

    float contentHeight = 0;
    Ref<ScrollBar> scrollBar;

private:
    struct Drag {
        float pointerY;
        float offset;
        bool hasMoved = false;
    };

    void Awake() override;
    void Update() override;
    float Range() const { return std::max(0.0f, contentHeight - size.y); }
    bool Holds(const TapItem* item) const;

    Vec2 size;
    Ref<SceneObject> content;
    float offset = 0;
    std::optional<Drag> drag;
};

}  // namespace hearthward
