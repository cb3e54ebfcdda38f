#pragma once

#include <cmath>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <string>

#include "playtest/planner.h"
#include "playtest/pointer.h"

namespace hearthward {

struct PlayStyle {
    unsigned seed = 1;

    /// This many presses go to random map objects before it plays to win.
    int detour = 0;

    /// It never plans: each press goes to a random object that it can pay for.
    bool isAimless = false;

    /// The share of its usual thinking that it gives to its plan. With less it wins later, but costs less to
    /// run.
    float effort = 1;

    /// Called with "start", "middle" and "end", and with "step_00" and so on for a tutorial's steps.
    std::function<void(const std::string&)> onMilestone;

    /// It stops playing at this milestone.
    std::string stopAt;

    /// It stops playing once the level has run for this many seconds of its clock.
    float playFor = INFINITY;

    /// It never presses the OK of a tutorial's step under which it may play, as a player who does not care
    /// to read them, and plays on.
    bool leavesOpenSteps = false;
};

struct LevelResult {
    bool isWon = false;
    float seconds = 0;  ///< As the level's clock counts them.
    int stars = 0;
    int presses = 0;
    std::string waitingFor;                 ///< When it is not won.
    std::optional<std::string> missedStep;  ///< Of the level's tutorial.
};

/// Plays the level that is loading or loaded, from its start window until its tasks are done. It reads the
/// game's state, but acts only through the pointer.
class LevelPlayer {
public:
    LevelPlayer(Pointer& pointer, PlayStyle style);

    LevelResult Play();

    /// Presses the start window and the start message away. False if the level never begins.
    static bool Begin(Pointer& pointer);

private:
    void TakeTurn();
    bool PressAtRandom(bool mustBeAffordable);
    bool UseBoost();
    bool DealWithVisitors();
    bool FollowPlan(const Survey& survey, const Plan& plan);
    bool UseFreeUpgrade(const Survey& survey, const Plan& plan);
    bool SendJester(const Survey& survey);
    bool Tap(const BaseObject* object);
    Survey TakeSurvey();
    void Report(const std::string& milestone);
    std::string DescribeWait();

    Pointer& pointer;
    PlayStyle style;
    std::mt19937 random;
    Planner planner;
    std::set<int> seenObjects;
    bool isStopped = false;
    double lastPlannedPress = 0;
};

}  // namespace hearthward
