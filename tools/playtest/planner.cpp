/*
 * Looks for a quick order of jobs by making random changes and playing each candidate through a
 * forecast. A plan holds indexes into one survey's jobs, which mean nothing in the next survey, so
 * between calls it is kept as job ids and turned back into indexes first. Whether to search at all
 * depends on the number of jobs, and how long depends on whether the kept plan still wins.
 */
#include "playtest/planner.h"

#include <algorithm>
#include <utility>

namespace hearthward {
namespace {

constexpr int kTriesPerJobAtFirst = 250;
constexpr int kTriesPerJobLater = 8;

// A change that loses up to this share of the time may be kept early in a search, to get out of a rut.
constexpr float kEarlyTolerance = 0.03f;

// Between two plans that are as quick, the shorter is better.
constexpr float kSecondsPerJob = 0.02f;

}  // namespace

Plan Planner::PlanFor(const Survey& survey) {
    Plan plan = Recall(survey);
    // The new count is stored either way. If it is the same as before, the recalled plan goes out
    // as it is and the memory stays untouched.
    if (std::exchange(jobsWhenLastPlanned, survey.jobs.size()) == survey.jobs.size()) return plan;

    const auto tries = [&](int perJob) {
        return static_cast<int>(effort * static_cast<float>(perJob * std::ssize(survey.jobs)));
    };
    // With ten jobs and an effort of 1, a losing plan gets 2500 tries if nothing was remembered
    // and 320 if something was. A winning one gets 80.
    if (Forecast(survey, secondsPerPress).PlayOut(plan) >= Forecast::kLost) {
        plan = Improve(WithEverything(plan, survey), survey,
                       tries(remembered.empty() ? kTriesPerJobAtFirst : 4 * kTriesPerJobLater));
    } else {
        plan = Improve(plan, survey, tries(kTriesPerJobLater));
    }

    remembered.clear();
    for (const int job : plan.jobs) remembered.push_back(survey.jobs[job].id);
    eagerMarkets = plan.eagerMarkets;
    return plan;
}

Plan Planner::WithEverything(Plan plan, const Survey& survey) {
    for (int job = 0; job < std::ssize(survey.jobs); ++job) {
        if (std::ranges::count(plan.jobs, job) == 0) plan.jobs.push_back(job);
    }
    return plan;
}

// Ids that the survey no longer has are left out, and new jobs are not added here.
Plan Planner::Recall(const Survey& survey) const {
    Plan plan{.eagerMarkets = eagerMarkets};
    for (const Survey::JobId& id : remembered) {
        const auto job = std::ranges::find(survey.jobs, id, &Survey::Job::id);
        if (job != survey.jobs.end()) plan.jobs.push_back(static_cast<int>(job - survey.jobs.begin()));
    }
    return plan;
}

Plan Planner::Improve(Plan plan, const Survey& survey, int tries) {
    const Forecast start(survey, secondsPerPress);
    Forecast scratch = start;
    const auto judge = [&](const Plan& candidate) {
        // Playing out uses up a forecast, so each candidate gets a fresh copy of the start.
        scratch = start;
        const float seconds = scratch.PlayOut(candidate);
        return seconds +
               (seconds < Forecast::kLost ? kSecondsPerJob * static_cast<float>(candidate.jobs.size()) : 0);
    };

    Plan best = plan;
    float bestSeconds = judge(plan);
    float seconds = bestSeconds;
    for (int attempt = 0; attempt < tries; ++attempt) {
        Plan candidate = plan;
        for (int changes = 1 + Below(2); changes > 0; --changes) Vary(candidate, survey);

        const float candidateSeconds = judge(candidate);
        const float earliness = 1 - static_cast<float>(attempt) / static_cast<float>(tries);
        // With a best of 200 seconds and half of the tries gone, the tolerance is 0.03 * 0.5 * 200
        // = 3, so a plan of 203 may still be kept. While the best plan loses there is none.
        const float tolerance = bestSeconds < Forecast::kLost ? kEarlyTolerance * earliness * bestSeconds : 0;
        // A candidate as good as the current plan passes too, which lets the search drift
        // sideways. The best plan is held apart and cannot be lost.
        if (candidateSeconds > std::max(seconds, bestSeconds + tolerance)) continue;
        plan = std::move(candidate);
        seconds = candidateSeconds;
        if (seconds >= bestSeconds) continue;
        best = plan;
        bestSeconds = seconds;
    }
    return best;
}

// Needs at least one job to draw from. That holds because a survey without jobs gives zero tries.
void Planner::Vary(Plan& plan, const Survey& survey) {
    if (!survey.markets.empty() && Below(20) == 0) {
        // The markets are bits of an unsigned, hence the limit of 32.
        plan.eagerMarkets ^= 1u << Below(std::min<std::size_t>(survey.markets.size(), 32));
        return;
    }

    // Drop a job, or put it somewhere else, together with the stages that must come before it.
    int job = Below(survey.jobs.size());
    if (Below(4) == 0) {
        std::erase(plan.jobs, job);
        return;
    }
    for (int place = Below(plan.jobs.size() + 1); job != Survey::kNone; job = survey.jobs[job].after) {
        std::erase(plan.jobs, job);
        // The erase may have shortened the list: with three jobs and place 3, only two are left,
        // and the job goes in at 2.
        plan.jobs.insert(plan.jobs.begin() + std::min<std::ptrdiff_t>(place, std::ssize(plan.jobs)), job);
        if (Below(2) == 0) break;
    }
}

}  // namespace hearthward
