#pragma once

#include "engine/core/math.h"
#include "engine/scene/scene_object.h"

namespace hearthward {

/// The interface is always this many units high, and so is the level when it is zoomed out.
inline constexpr float kViewHeight = 1536;

/// The shapes of screen that are filled; any other gets bars.
inline constexpr float kNarrowestAspect = 4.0f / 3;
inline constexpr float kWidestAspect = 16.0f / 9;

/// Covers the view at any shape of screen.
inline constexpr Vec2 kWidestView{2732, kViewHeight};

/// The part of the screen that is not bars, in pixels.
Rect Viewport();

/// The width of the viewport over its height.
float ViewAspect();

/// What the interface can see, in its units.
Rect InterfaceBounds();

/// From the units of a layer to pixels on the screen, through the scene's camera unless it is the interface.
Transform LayerToScreen(Layer layer);

/// From an object's own units to pixels on the screen.
Transform LocalToScreen(const SceneObject& object);

/// Where an object comes in the drawing. A greater one is drawn later, and is nearer to a tap.
struct DrawOrder {
    static DrawOrder Of(const SceneObject& object);

    auto operator<=>(const DrawOrder&) const = default;

    Layer layer = Layer::Interface;
    float feetDepth = 0;
    std::uint64_t figure = 0;  ///< Keeps the parts of an upright thing together.
    float nearness = 0;
    std::uint64_t serial = 0;
};

}  // namespace hearthward
