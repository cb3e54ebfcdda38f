#pragma once

namespace hearthward {

/// The time between two rounds of contacts, and so between two `PhysicsStep`s.
inline constexpr float kFixedStep = 0.02f;

/// The seconds that this frame advances. The game's pause does not touch it.
float FrameTime();

/// The sum of all frame times so far.
double Time();

}  // namespace hearthward
