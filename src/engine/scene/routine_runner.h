#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace hearthward {

class Component;

/// The points of a frame at which routines are resumed.
enum class RoutinePhase { Physics, Update, Animation, EndOfFrame };

/// Holds the started routines and resumes them, in the order in which they were started.
class RoutineRunner {
public:
    /// Runs the routine up to its first wait.
    RoutineHandle Start(Component& owner, Routine routine);

    void BeginFrame() { ++frame; }

    /// Resumes what was waiting for this phase when it began.
    void Resume(RoutinePhase phase);

    /// Frees the routines that have ended. Never called from inside one.
    void Sweep();

private:
    friend struct RunningRoutine;

    std::vector<std::shared_ptr<RunningRoutine>> routines;
    std::uint64_t frame = 0;
    std::uint64_t pass = 0;
};

}  // namespace hearthward
