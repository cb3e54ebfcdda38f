#pragma once

namespace hearthward {

/// The time between two rounds of contacts, and so between two `PhysicsStep`s.
inline constexpr float kFixedStep = 0.02f;

/// The seconds that this frame advances. The game's pause does not touch it.
float FrameTime();

/// The sum of all frame times so far.
double Time();

/// The world's clock runs at this share of plain time, 1 until the game says otherwise; 0 stops it.
void SetWorldTimeScale(float scale);

/// The seconds that this frame advances the world's clock.
float WorldFrameTime();

/// The sum of the world's frame times so far.
double WorldTime();

class SceneObject;

/// The seconds that this frame advances the object: by the world's clock when it follows that.
float FrameTimeOf(const SceneObject& object);

}  // namespace hearthward
