/*
 * Answers whether a point or a circle meets an object's shape, and keeps the shared list of live
 * colliders up to date. Boxes and circles are in the object's own units. A sprite may sit on
 * another object, and then its answers pass through world space.
 */
#include "engine/input/collider.h"

#include "engine/drawing/sprite.h"
#include "engine/engine.h"
#include "engine/input/trigger.h"
#include "engine/scene/scene_object.h"

namespace hearthward {

Collider::Collider(Sprite& sprite) : shape(Ref<Sprite>(sprite)) {}

bool Collider::Contains(Vec2 point) const {
    if (const auto* box = std::get_if<Rect>(&shape)) return box->Contains(point);
    if (const auto* circle = std::get_if<Circle>(&shape))
        return glm::distance(point, circle->center) <= circle->radius;

    const Sprite* sprite = std::get<Ref<Sprite>>(shape);
    if (!sprite) return false;
    if (&sprite->Object() == &Object()) return sprite->Contains(point);
    // Reads right to left: from this object's units to the world, then into those of the sprite's
    // object.
    return sprite->Contains((sprite->Object().WorldTransform().Inverse() * Object().WorldTransform())(point));
}

Rect Collider::Bounds() const {
    if (const auto* box = std::get_if<Rect>(&shape)) return *box;
    if (const auto* circle = std::get_if<Circle>(&shape))
        return Rect::Centered(Vec2(2 * circle->radius), circle->center);

    const Sprite* sprite = std::get<Ref<Sprite>>(shape);
    if (!sprite) return {};
    if (&sprite->Object() == &Object()) return sprite->Bounds();
    return (Object().WorldTransform().Inverse() * sprite->Object().WorldTransform())(sprite->Bounds());
}

Rect Collider::WorldBounds() const {
    return Object().WorldTransform()(Bounds());
}

bool Collider::Touches(const Circle& circle) const {
    const Transform toWorld = Object().WorldTransform();
    if (const auto* own = std::get_if<Circle>(&shape)) {
        // The first column's length is the scale along x, so a radius of 10 at scale 2 reaches 20.
        return glm::distance(toWorld(own->center), circle.center) <=
               own->radius * glm::length(toWorld.linear[0]) + circle.radius;
    }
    const Rect box = Bounds();
    // The centre is clamped in the object's own units, where the box is upright even if the object
    // is turned.
    const Vec2 nearest = toWorld(glm::clamp(toWorld.Inverse()(circle.center), box.min, box.max));
    return glm::distance(nearest, circle.center) <= circle.radius;
}

void Collider::OnEnable() {
    GetContacts().colliders.push_back(this);
}

void Collider::OnDisable() {
    std::erase(GetContacts().colliders, this);
}

}  // namespace hearthward
