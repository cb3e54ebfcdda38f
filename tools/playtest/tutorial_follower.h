#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace hearthward {

class Pointer;

/// Does as the level's tutorial says, if it has one, and keeps count of the steps that it was shown.
class TutorialFollower {
public:
    TutorialFollower(Pointer& pointer, std::function<void(const std::string&)> onStep,
                     bool leavesOpenSteps = false)
        : pointer(pointer), onStep(std::move(onStep)), leavesOpenSteps(leavesOpenSteps) {}

    /// Presses a hint, or waits while input is blocked. False when the player is free to play.
    bool TakeTurn();

    /// The name of the first step that never spoke.
    std::optional<std::string> MissedStep() const;

private:
    Pointer& pointer;
    std::function<void(const std::string&)> onStep;
    std::vector<std::string> steps;
    std::set<int> seenSteps;
    /// It never presses the OK of a step under which it may play.
    bool leavesOpenSteps;
};

}  // namespace hearthward
