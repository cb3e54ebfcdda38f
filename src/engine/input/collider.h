#pragma once

#include <variant>

#include "engine/scene/component.h"

namespace hearthward {

class Sprite;

struct Circle {
    float radius = 0;
    Vec2 center{0, 0};
};

/// The shape by which an object is tapped, and which triggers touch. Disabling it takes the object out of
/// both.
class Collider final : public Component {
public:
    /// A sprite lends whatever shape it is showing at the time.
    using Shape = std::variant<Rect, Circle, Ref<Sprite>>;

    explicit Collider(Shape shape) : shape(std::move(shape)) {}
    explicit Collider(Sprite& sprite);

    /// In the object's own units.
    bool Contains(Vec2 point) const;
    Rect Bounds() const;

    Rect WorldBounds() const;

    /// Whether it overlaps a circle of the world. Here a sprite counts as its bounds.
    bool Touches(const Circle& circle) const;

    Shape shape;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace hearthward
