#pragma once

#include "engine/scene/component.h"

namespace hearthward {

/// Whether a height of the map is above the scene's "UpperLimitMarker". Without a marker none is.
bool IsAboveUpperLimit(float y);

/// Moves a pop-up to `offset` above a place on the map, or twice as far below it when that would be too near
/// the HUD. The pop-up keeps its depth, and what it is showing stays within the sides of the screen.
void PlacePopup(SceneObject& popup, Vec3 place, Vec3 offset);

}  // namespace hearthward
