#pragma once

#include <random>
#include <vector>

#include "playtest/forecast.h"

namespace hearthward {

/// Keeps a plan from one survey to the next, and improves it by trying small changes in a forecast.
class Planner {
public:
    Planner(unsigned seed, float secondsPerPress, float effort)
        : random(seed), secondsPerPress(secondsPerPress), effort(effort) {}

    /// Thinks hard the first time and when the plan has gone wrong, a little when a job has been finished,
    /// and otherwise not at all.
    Plan PlanFor(const Survey& survey);

    /// Every job there is, with those of `plan` first: what to try when the plan leads nowhere.
    static Plan WithEverything(Plan plan, const Survey& survey);

private:
    Plan Recall(const Survey& survey) const;
    Plan Improve(Plan plan, const Survey& survey, int tries);
    void Vary(Plan& plan, const Survey& survey);
    int Below(std::size_t count) { return static_cast<int>(random() % count); }

    std::mt19937 random;
    float secondsPerPress;
    float effort;
    std::vector<Survey::JobId> remembered;
    unsigned eagerMarkets = 0;
    std::size_t jobsWhenLastPlanned = 0;
};

}  // namespace hearthward
