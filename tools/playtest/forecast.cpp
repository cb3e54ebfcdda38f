/*
 * Plays a surveyed level out in numbers, to tell how long a plan would take. PlayOut repeats one
 * cycle: Choose picks a move from the plan, Make pays for it and sends hands, and AdvanceTo moves
 * the clock and lets what has fallen due happen. Goods are either in the wallet or on the way, and
 * what is on the way also stands among the happenings that will land it. Finish applies what a
 * done job changes: tasks, roads, sources and homes.
 */
#include "playtest/forecast.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <utility>
#include <vector>

namespace hearthward {
namespace {

constexpr float kNever = std::numeric_limits<float>::infinity();
constexpr float kLongestGame = 2000;
// How many open jobs of the plan Choose sets goods aside for before it passes over the rest.
constexpr int kJobsInMind = 4;
// One trade may be made to pay for another, but a third is not considered.
constexpr int kLongestChainOfTrades = 2;

// Guesses for what was already under way when the survey was taken.
constexpr float kJobEndsIn = 2.5f;
// Also the time until a newly housed fireman can be sent.
constexpr float kHandIsBackIn = 3;

constexpr float kFlightOfAProduct = 0.7f;
constexpr float kWalkToAnywhere = 2;

int Sum(Goods goods) {
    return goods.x + goods.y + goods.z + goods.w;
}

// What is spare goes below zero once more is set aside than is there. Clamping keeps that from
// mattering for goods that cost nothing: (-2, 3, 0, 0) covers (0, 3, 0, 0).
bool Covers(Goods spare, Goods cost) {
    return glm::all(glm::greaterThanEqual(glm::max(spare, 0), cost));
}

bool Helps(Goods goods, Goods lack) {
    return Sum(glm::min(goods, lack)) > 0;
}

}  // namespace

// Keeps a pointer to the survey, which therefore has to outlive the forecast. `isBlocked` is
// filled before the homes are gone through, since Spread reads it.
Forecast::Forecast(const Survey& level, float secondsPerPress)
    : survey(&level),
      secondsPerPress(secondsPerPress),
      wallet(level.wallet),
      onTheWay(level.onTheWay),
      homelessFiremen(level.homelessFiremen),
      tasksLeft(level.tasksLeft),
      states(level.jobs.size(), State::Waiting),
      distances(level.homes.size() * level.nodes.size(), kNever),
      sources(level.sources) {
    for (const Survey::Node& node : level.nodes) isBlocked.push_back(static_cast<char>(node.isBlocked));
    for (const Survey::Market& market : level.markets) marketFreeAt.push_back(market.isBusy ? kJobEndsIn : 0);

    for (int home = 0; home < std::ssize(level.homes); ++home) {
        // From here on `room` counts the free places only: room for 3 with two hands living there
        // leaves 1.
        room.push_back(level.homes[home].room - static_cast<int>(level.homes[home].isOut.size()));
        for (const bool isOut : level.homes[home].isOut) hands.push_back({home, isOut ? kHandIsBackIn : 0});
        distances[home * level.nodes.size() + level.homes[home].node] = 0;
        Spread(home, level.homes[home].node);
    }

    for (int index = 0; index < std::ssize(level.jobs); ++index) {
        const Survey::Job& job = level.jobs[index];
        if (job.cost == Goods(0) && job.reward != Goods(0)) loosePiles.push_back(index);
        if (!job.isUnderWay) continue;
        states[index] = State::Started;
        if (job.twin != Survey::kNone) states[job.twin] = State::Started;
        // Carries no goods, since the job's reward joins `onTheWay` and lands with the lump below;
        // giving it here as well would count it twice.
        happenings.push_back({kJobEndsIn, index, {}});
        onTheWay += job.reward;
    }
    if (onTheWay != Goods(0)) happenings.push_back({kHandIsBackIn, Survey::kNone, onTheWay});
}

// Shortens the distances from one home, going on from a node whose distance is already set. A
// blocked node gets a distance, so hands can work at it, but the way does not lead on through it.
// Finish calls this again from a node that has opened; if the home cannot reach that node,
// infinity plus a road is no shorter and nothing changes.
void Forecast::Spread(int home, int from) {
    float* distance = &distances[home * survey->nodes.size()];
    // A list of nodes to go on from, not a call for each, since a road may be longer than the stack is deep.
    std::vector<int> onward{from};
    while (!onward.empty()) {
        const int node = onward.back();
        onward.pop_back();
        for (const auto& [to, seconds] : survey->nodes[node].roads) {
            // Only a strictly shorter way counts, which also ends the walk round a loop: 3 + 2
            // replaces 7, but not another 5.
            if (distance[node] + seconds >= distance[to]) continue;
            distance[to] = distance[node] + seconds;
            if (!isBlocked[to]) onward.push_back(to);
        }
    }
}

float Forecast::Distance(int home, int node) const {
    return node == Survey::kNone ? kWalkToAnywhere : distances[home * survey->nodes.size() + node];
}

// With `mustBeFree` it tells who could go now; without it, who could go at some time, busy hands
// included.
int Forecast::HandsFor(Calling calling, int node, bool mustBeFree) const {
    return static_cast<int>(std::ranges::count_if(hands, [&](const Hand& hand) {
        return (!mustBeFree || hand.freeAt <= now) && survey->homes[hand.home].calling == calling &&
               Distance(hand.home, node) < kNever;
    }));
}

bool Forecast::HasWell() const {
    return std::ranges::any_of(survey->wells, [&](const Survey::Well& well) {
        const bool isWhole = well.repair == Survey::kNone || states[well.repair] == State::Done;
        return isWhole && HandsFor(Calling::Fireman, well.node, false) > 0;
    });
}

bool Forecast::IsOpen(int index) const {
    const Survey::Job& job = survey->jobs[index];
    const auto isDone = [&](int other) { return other == Survey::kNone || states[other] == State::Done; };
    return states[index] == State::Waiting && isDone(job.after) && isDone(job.light) &&
           HandsFor(job.calling, job.node, false) >= job.crew && (!job.needsWell || HasWell());
}

bool Forecast::IsMade(int good) const {
    return std::ranges::any_of(sources, [&](const Survey::Source& source) {
        return source.yield[good] > 0 && HandsFor(Calling::Worker, source.node, false) > 0;
    });
}

// Tells whether each lacking good can be had at all: made, sold, or lying in an open pile. Whether
// a market's price can be met is not asked here.
bool Forecast::CanSupply(Goods lack) const {
    for (int good = 0; good < Goods::length(); ++good) {
        const auto sellsIt = [&](const Survey::Market& market) {
            return market.wares[good] > 0 && HandsFor(Calling::Worker, market.node, false) > 0;
        };
        const auto holdsIt = [&](int pile) { return survey->jobs[pile].reward[good] > 0 && IsOpen(pile); };
        if (lack[good] > 0 && !IsMade(good) && std::ranges::none_of(survey->markets, sellsIt) &&
            std::ranges::none_of(loosePiles, holdsIt)) {
            return false;
        }
    }
    return true;
}

std::optional<Move> Forecast::Collect(Goods lack) const {
    // A producer stands still while its pile lies there, so it comes before a loose pile.
    std::optional<Move> best;
    int most = 0;
    for (int index = 0; index < std::ssize(sources); ++index) {
        const Survey::Source& source = sources[index];
        // Counts how much is lacking of the goods this source gives, not how much it gives: a
        // yield of (2, 0, 0, 0) against a lack of (3, 1, 0, 0) makes 3. A need of 0 is refused by
        // the test below, since `most` starts at 0.
        const int need = Sum(glm::min(source.yield, 1) * lack);
        if (need <= most || source.readyIn > now || HandsFor(Calling::Worker, source.node, true) == 0)
            continue;
        most = need;
        best = Move{Move::Kind::Harvest, index};
    }
    if (best) return best;

    for (const int pile : loosePiles) {
        const Survey::Job& job = survey->jobs[pile];
        if (Helps(job.reward, lack) && IsOpen(pile) && HandsFor(job.calling, job.node, true) > 0)
            return Move{Move::Kind::Job, pile};
    }
    return std::nullopt;
}

// Finds a move that brings lacking goods closer: collecting first, then a trade, then whatever
// brings in the price of that trade.
std::optional<Move> Forecast::Fetch(Goods lack, Goods spare, const Plan& plan, int depth) const {
    if (const auto move = Collect(lack)) return move;

    for (int index = 0; index < std::ssize(survey->markets) && depth < kLongestChainOfTrades; ++index) {
        const Survey::Market& market = survey->markets[index];
        bool isWanted = false;
        for (int good = 0; good < Goods::length(); ++good) {
            // A good that is made at home is bought only at markets the plan marks, one bit for
            // each: 5, binary 101, marks markets 0 and 2.
            isWanted |= market.wares[good] > 0 && lack[good] > 0 &&
                        ((plan.eagerMarkets >> index & 1) || !IsMade(good));
        }
        if (!isWanted || marketFreeAt[index] > now || HandsFor(Calling::Worker, market.node, true) == 0)
            continue;
        if (Covers(spare, market.price)) return Move{Move::Kind::Trade, index};

        // The last factor drops goods the price does not ask for, which a negative `spare` would
        // turn into a lack. A price of (0, 1, 0, 0) with (-2, 0, 0, 0) spare and nothing on the
        // way lacks (0, 1, 0, 0), not (2, 1, 0, 0).
        const Goods lackForPrice = glm::max(market.price - spare - onTheWay, 0) * glm::min(market.price, 1);
        if (const auto move = Fetch(lackForPrice, spare, plan, depth + 1)) return move;
    }
    return std::nullopt;
}

std::optional<Move> Forecast::Choose(const Plan& plan) const {
    if (std::ranges::none_of(hands, [&](const Hand& hand) { return hand.freeAt <= now; }))
        return std::nullopt;

    Goods spare = wallet;
    Goods stillToPay{0};
    int inMind = 0;
    for (const int index : plan.jobs) {
        const Survey::Job& job = survey->jobs[index];
        // Added up before the limit is tested, and the loop goes on past that limit, so that the
        // last Collect knows the cost of the waiting jobs further down the plan too.
        if (states[index] == State::Waiting) stillToPay += job.cost;
        if (inMind == kJobsInMind || !IsOpen(index)) continue;

        if (Covers(spare, job.cost)) {
            // One free hand is enough to start; Send waits for the rest of the crew. Jobs without
            // a crew are left to AdvanceTo.
            if (job.crew > 0 && HandsFor(job.calling, job.node, true) > 0)
                return Move{Move::Kind::Job, index};
        } else {
            const Goods lack = glm::max(job.cost - spare - onTheWay, 0) * glm::min(job.cost, 1);
            // A job that cannot be supplied sets nothing aside, so it does not hold up those after
            // it.
            if (!CanSupply(lack)) continue;
            // The job's own cost is taken off first, so that a trade does not spend what the job
            // needs.
            if (const auto move = Fetch(lack, spare - job.cost, plan)) return move;
        }
        // Sets the cost aside for an earlier job: with 5 spare and a cost of 3, the next one sees
        // 2.
        spare -= job.cost;
        ++inMind;
    }
    return Collect(glm::max(stillToPay - wallet - onTheWay, 0));
}

// Sends the hands that can be there soonest and returns when the work ends. `crew` must be at
// least 1 and no more than the hands that can get there. With `now` at 8, walks of 2 and 4 and 3
// seconds of work, it ends at 15; a reward lands at 19, when the slower hand is home. Without a
// reward the hands are free where they stand.
float Forecast::Send(Calling calling, int crew, int node, float seconds, Goods reward) {
    const auto arrivalOf = [&](const Hand& hand) {
        return survey->homes[hand.home].calling == calling
                   ? std::max(now, hand.freeAt) + Distance(hand.home, node)
                   : kNever;
    };
    const auto sent = hands.begin() + crew;
    std::ranges::partial_sort(hands, sent, {}, arrivalOf);
    const float end = arrivalOf(*std::prev(sent)) + seconds;

    float allHome = end;
    for (auto hand = hands.begin(); hand != sent; ++hand) {
        hand->freeAt = end + (reward == Goods(0) ? 0 : Distance(hand->home, node));
        allHome = std::max(allHome, hand->freeAt);
    }
    if (reward != Goods(0)) happenings.push_back({allHome, Survey::kNone, reward});
    onTheWay += reward;
    return end;
}

void Forecast::Make(Move move) {
    if (move.kind == Move::Kind::Harvest) {
        Survey::Source& source = sources[move.index];
        source.readyIn = Send(Calling::Worker, 1, source.node, source.seconds, source.yield) + source.period +
                         kFlightOfAProduct;
    } else if (move.kind == Move::Kind::Trade) {
        const Survey::Market& market = survey->markets[move.index];
        wallet -= market.price;
        marketFreeAt[move.index] = Send(Calling::Worker, 1, market.node, 2 * secondsPerPress, market.wares);
    } else {
        const Survey::Job& job = survey->jobs[move.index];
        wallet -= job.cost;
        // Both twins are marked as started, so that the same work is not chosen twice.
        states[move.index] = State::Started;
        if (job.twin != Survey::kNone) states[job.twin] = State::Started;
        const float end = Send(job.calling, job.crew, job.node, job.seconds, job.reward);
        happenings.push_back({end, move.index, {}});
    }
}

void Forecast::Finish(int index) {
    const Survey::Job& job = survey->jobs[index];
    states[index] = State::Done;
    // Takes one off each task the job counts for, but not below zero.
    for (int slot = 0; slot < Survey::kTasks; ++slot)
        tasksLeft[slot] -= job.countsFor[slot] && tasksLeft[slot] > 0;

    for (const int node : job.opens) {
        if (node == Survey::kNone) continue;
        isBlocked[node] = false;
        for (int home = 0; home < std::ssize(room); ++home) Spread(home, node);
    }
    if (job.improvesSource != Survey::kNone) {
        Survey::Source& source = sources[job.improvesSource];
        // Starts a new period for a source that made nothing or is still at work; a pile that lies
        // ready stays ready. This has to come before the new yield is set, since it reads the old
        // one.
        if (source.yield == Goods(0) || source.readyIn > now)
            source.readyIn = now + job.period + kFlightOfAProduct;
        source.yield = job.yield;
        source.period = job.period;
    }
    if (job.growsHome != Survey::kNone) ++room[job.growsHome];
    homelessFiremen += job.freesFireman;
    // Comes last, because the job may just have added the room or freed the fireman that this
    // needs.
    HouseNewcomers();
}

// A free place in a worker's home brings a new worker at once, while one in a fireman's home stays
// empty until there is a homeless fireman to fill it.
void Forecast::HouseNewcomers() {
    for (int home = 0; home < std::ssize(room); ++home) {
        const bool isForFiremen = survey->homes[home].calling == Calling::Fireman;
        for (; room[home] > 0 && (!isForFiremen || homelessFiremen > 0); --room[home]) {
            homelessFiremen -= isForFiremen;
            hands.push_back({home, now + (isForFiremen ? kHandIsBackIn : 0)});
        }
    }
}

void Forecast::AdvanceTo(float time) {
    now = time;
    for (std::size_t i = 0; i < happenings.size();) {
        if (happenings[i].time > now) {
            ++i;
            continue;
        }
        // The last happening takes the place of this one, so `i` stays where it is and looks at
        // that one next.
        const Happening happening = std::exchange(happenings[i], happenings.back());
        happenings.pop_back();
        wallet += happening.goods;
        onTheWay -= happening.goods;
        if (happening.job != Survey::kNone) Finish(happening.job);
    }

    // The tasks that only want goods in hand come last in the survey.
    for (int index = static_cast<int>(states.size()); index-- > 0 && !survey->jobs[index].object;) {
        const Survey::Job& job = survey->jobs[index];
        // The goods only have to be in hand; the wallet is not charged.
        if (job.crew == 0 && states[index] == State::Waiting && Covers(wallet, job.cost)) Finish(index);
    }
}

float Forecast::NextChange() const {
    float next = kNever;
    const auto consider = [&](float time) {
        // Only times after `now` count; otherwise the clock could stand still and PlayOut would
        // not end.
        if (time > now) next = std::min(next, time);
    };
    for (const Happening& happening : happenings) consider(happening.time);
    for (const Hand& hand : hands) consider(hand.freeAt);
    for (const Survey::Source& source : sources) consider(source.readyIn);
    return next;
}

// Plays on from the present state and leaves it changed, so each plan needs a forecast of its own.
// A win returns its time. At 2000 seconds the game counts as lost, and the result grows with the
// tasks left and the jobs still waiting: 2 tasks and 7 jobs give 3 * kLost + 7.
float Forecast::PlayOut(const Plan& plan) {
    while (now < kLongestGame) {
        if (std::ranges::max(tasksLeft) == 0) return now;
        if (const auto move = Choose(plan)) {
            Make(*move);
            AdvanceTo(now + secondsPerPress);
        } else {
            AdvanceTo(std::min(NextChange(), kLongestGame));
        }
    }
    const auto undone = static_cast<float>(std::ranges::count(states, State::Waiting));
    return kLost * static_cast<float>(1 + std::reduce(tasksLeft.begin(), tasksLeft.end())) + undone;
}

}  // namespace hearthward
