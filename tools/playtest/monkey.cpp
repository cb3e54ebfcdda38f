#include "playtest/monkey.h"

#include <map>
#include <random>

#include "data/player.h"
#include "engine/core/time.h"
#include "engine/drawing/view.h"
#include "engine/input/tap_item.h"
#include "framework/app_timer.h"
#include "objects/buildings/house.h"
#include "objects/crew/unit.h"
#include "simulation/actions_queue_manager.h"
#include "simulation/objects_manager.h"

namespace hearthward {
namespace {

// Of game time. A full queue worked off by one worker takes less than this.
constexpr float kLongestJob = 240;

// Most of the screen is scenery, so some presses are aimed at things that answer.
constexpr double kAimedShare = 0.7;
constexpr int kAimsPerPress = 8;

/// Times how long each unit has been busy and each order open, without a break.
class Referee {
public:
    void Watch() {
        if (fault || !ObjectsManager::Inited()) return;
        const ResourcesAmount& wallet = Player::I().ResourcesHave();
        if (!wallet.IsEnoughResources({})) fault = "the wallet is negative: " + wallet.ToString();

        for (const House* house : ObjectsManager::I().HousesList()) {
            for (const Unit* unit : house->workers) {
                if (unit && !unit->IsFree()) Age(*unit, "stays busy");
            }
        }
        const ActionsQueueManager& queue = ActionsQueueManager::I();
        for (const auto* actions : {&queue.ActionsQueue(), &queue.ActionsInProgress()}) {
            for (const auto& action : *actions) {
                if (action->target) Age(*action->target, "has an order that never closes");
            }
        }
        lastFrame = std::exchange(thisFrame, {});
    }

    std::optional<std::string> fault;

private:
    void Age(const BaseObject& object, std::string_view trouble) {
        const std::uint64_t key = object.Object().Serial();
        const float age = thisFrame[key] = lastFrame[key] + AppTimer::I().gameDTime();
        if (age > kLongestJob)
            fault = fmt::format("{} #{} {}", object.Object().name, object.ObjectID(), trouble);
    }

    std::map<std::uint64_t, float> lastFrame;
    std::map<std::uint64_t, float> thisFrame;
};

Vec2 ChoosePlace(std::mt19937& random) {
    std::uniform_real_distribution<float> share;
    const std::vector<TapItem*> items = FindAll<TapItem>();
    const bool isAimed = !items.empty() && share(random) < kAimedShare;
    for (int aim = 0; isAimed && aim < kAimsPerPress; ++aim) {
        if (const auto place = Pointer::PlaceToPress(items[random() % items.size()])) return *place;
    }
    return Viewport().At({share(random), share(random)});
}

}  // namespace

std::optional<std::string> RunMonkey(Pointer& pointer, float seconds, unsigned seed,
                                     const std::function<void()>& beforePress) {
    std::mt19937 random(seed);
    Referee referee;
    pointer.onFrame = [&referee] { referee.Watch(); };
    for (const double end = Time() + seconds; Time() < end && !referee.fault;) {
        if (beforePress) beforePress();
        pointer.Press(ChoosePlace(random));
    }

    // Left alone, whatever is still going on must come to an end.
    pointer.WaitUntil([&] { return referee.fault.has_value(); }, kLongestJob + 1);
    pointer.onFrame = nullptr;
    return referee.fault;
}

}  // namespace hearthward
