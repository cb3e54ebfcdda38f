#pragma once

#include <optional>
#include <vector>

#include "playtest/survey.h"

namespace hearthward {

/// What a player means to do, in the terms of one survey.
struct Plan {
    std::vector<int> jobs;      ///< Most urgent first. What is not listed is left alone.
    unsigned eagerMarkets = 0;  ///< A bit to each market that is used even for goods that could be made.
};

/// Something to tap next.
struct Move {
    enum class Kind { Job, Harvest, Trade };

    Kind kind;
    int index;
};

/// Plays a survey forward in the head, roughly, to see where a plan leads. The same rule that picks its moves
/// picks the real ones.
class Forecast {
public:
    /// Greater than any time in which a level is won.
    static constexpr float kLost = 10'000;

    Forecast(const Survey& survey, float secondsPerPress);

    /// Does the first job that can be paid for without starving a more urgent one, or else fetches what the
    /// urgent ones lack, or else stocks up.
    std::optional<Move> Choose(const Plan& plan) const;

    void Make(Move move);

    /// The seconds until the level is won, or `kLost` and more for what is left undone.
    float PlayOut(const Plan& plan);

private:
    enum class State : char { Waiting, Started, Done };

    struct Hand {
        int home;
        float freeAt;
    };

    struct Happening {
        float time;
        int job;  ///< Finishes; or with `Survey::kNone`, the goods come home.
        Goods goods;
    };

    float Distance(int home, int node) const;
    int HandsFor(Calling calling, int node, bool mustBeFree) const;
    bool IsOpen(int job) const;
    bool HasWell() const;
    bool IsMade(int good) const;
    bool CanSupply(Goods lack) const;
    std::optional<Move> Fetch(Goods lack, Goods spare, const Plan& plan, int depth = 0) const;
    std::optional<Move> Collect(Goods lack) const;

    /// Returns when the work ends.
    float Send(Calling calling, int crew, int node, float seconds, Goods reward);
    void Finish(int job);
    void HouseNewcomers();
    void Spread(int home, int from);
    void AdvanceTo(float time);
    float NextChange() const;

    const Survey* survey;
    float secondsPerPress;
    float now = 0;
    Goods wallet;
    Goods onTheWay{0};
    int homelessFiremen;
    std::array<int, Survey::kTasks> tasksLeft;

    std::vector<State> states;
    std::vector<char> isBlocked;
    std::vector<float> distances;  // From each home to each node.
    std::vector<int> room;
    std::vector<Hand> hands;
    std::vector<Survey::Source> sources;  // Here `readyIn` counts from the survey.
    std::vector<float> marketFreeAt;
    std::vector<int> loosePiles;
    std::vector<Happening> happenings;
};

}  // namespace hearthward
