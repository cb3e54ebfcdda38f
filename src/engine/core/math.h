#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <glm/glm.hpp>

namespace hearthward {

// x points right and y up; a smaller z is nearer the viewer.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline bool Approximately(float a, float b) {
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    return std::abs(a - b) < std::max(tolerance, 8 * std::numeric_limits<float>::denorm_min());
}

inline bool Approximately(Vec3 a, Vec3 b) {
    return glm::dot(a - b, a - b) < 1e-5f * 1e-5f;
}

/// The vector at length 1, or zero when it is too short to have a direction.
template <class Vector>
Vector Normalized(Vector vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector{};
}

inline float MoveTowards(float value, float target, float step) {
    return std::abs(target - value) <= step ? target : value + std::copysign(step, target - value);
}

/// Runs from 0 up to `length` and back as `t` grows.
inline float PingPong(float t, float length) {
    return length - std::abs(glm::mod(t, 2 * length) - length);
}

struct Rect {
    static constexpr Rect Centered(Vec2 size, Vec2 center = {0, 0}) {
        return {{center.x - size.x / 2, center.y - size.y / 2},
                {center.x + size.x / 2, center.y + size.y / 2}};
    }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }

    /// The point at `fraction` of the way from `min` to `max`.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }

    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool Overlaps(const Rect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    Rect Intersection(const Rect& other) const {
        return {glm::max(min, other.min), glm::min(max, other.max)};
    }
    Rect Union(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }

    Vec2 min{0, 0};
    Vec2 max{0, 0};
};

/// Carries points of the plane from one space to another.
struct Transform {
    Vec2 operator()(Vec2 point) const { return linear * point + offset; }

    /// The upright rectangle around the carried one.
    Rect operator()(const Rect& rect) const {
        const Vec2 size = glm::abs(linear[0] * rect.Size().x) + glm::abs(linear[1] * rect.Size().y);
        return Rect::Centered(size, (*this)(rect.Center()));
    }

    /// `inner` first, then this.
    Transform operator*(const Transform& inner) const {
        return {linear * inner.linear, (*this)(inner.offset)};
    }

    bool IsInvertible() const { return glm::determinant(linear) != 0; }

    Transform Inverse() const {
        const glm::mat2 inverse = IsInvertible() ? glm::inverse(linear) : glm::mat2(0);
        return {inverse, -(inverse * offset)};
    }

    glm::mat2 linear{1};
    Vec2 offset{0, 0};
};

/// Turns counter-clockwise.
inline glm::mat2 Rotation(float degrees) {
    const float cosine = std::cos(glm::radians(degrees));
    const float sine = std::sin(glm::radians(degrees));
    return {cosine, sine, -sine, cosine};
}

}  // namespace hearthward
