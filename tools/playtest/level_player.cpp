/*
 * Plays one level through a Pointer until it is won, stopped or out of time. Play hangs a clock on
 * the pointer's frames, then loops over turns, each going to the tutorial, a random press or
 * TakeTurn. A planned turn tries boosts and visitors, then hands a fresh survey to the planner and
 * taps the first move of a forecast that the game accepts. The age of lastPlannedPress widens the
 * plan after a while and, together with the last progress, decides when to give up.
 */
#include "playtest/level_player.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/player.h"
#include "engine/core/time.h"
#include "engine/input/tap_item.h"
#include "framework/app_timer.h"
#include "level_ui/hud/timer_panel.h"
#include "level_ui/hud/ui_boost_item.h"
#include "objects/buildings/house.h"
#include "objects/buildings/production_building.h"
#include "objects/darkness/bonfire_clouds.h"
#include "objects/enemies/chest.h"
#include "objects/enemies/raider.h"
#include "playtest/tutorial_follower.h"
#include "simulation/actions_queue_manager.h"
#include "simulation/game_logic_manager.h"
#include "simulation/level_data_manager.h"
#include "simulation/objects_manager.h"
#include "simulation/task_manager.h"

namespace hearthward {
namespace {

using BoostType = BoostsManager::BoostType;
using enum ActionType;

constexpr float kGlance = 0.25f;

// With nothing to press for this long, the plan must have overlooked something.
constexpr double kPatienceWithPlan = 30;
// Counted from the later of the last progress and the last planned press, so either one starts it
// afresh. The limit below ends play that keeps pressing without a win.
constexpr double kPatienceWithLevel = 400;
constexpr double kLongestLevel = 3600;

bool IsRunning() {
    // Inited comes first, so that the manager is not asked for before it exists. A loaded level
    // held at time scale 0 does not count as running.
    return LevelDataManager::Inited() && LevelDataManager::I().IsLoaded() &&
           AppTimer::I().gameTimeScale() > 0;
}

bool HasFreeUnit(ResourceType kind) {
    return std::ranges::any_of(ObjectsManager::I().HousesList(), [kind](const House* house) {
        return house->workerType == kind && house->haveFreeWorkers();
    });
}

/// Whether a tap would put a new order in the queue.
bool CanOrder(const BaseObject& object) {
    const GameLogicManager& logic = GameLogicManager::I();
    const ActionType action = logic.GetTapAction(&object);
    if (action == Act_None || ActionsQueueManager::I().HasAction(&object)) return false;
    const ResourcesAmount price = logic.GetResourcesAmountForAction(action, &object);
    return price.haveWorkers() && Player::I().ResourcesHave().IsEnoughResources(price) &&
           logic.PathExists(action, &object) && !logic.LacksWell(object);
}

/// How much of the tasks is done, from 0 to 1.
float Progress() {
    // The mean over the slots in use, each capped at 1 so that a surplus in one task cannot hide a
    // lack in another: 5 of 10 and 8 of 4 give (0.5 + 1) / 2 = 0.75. With no tasks at all it is 1.
    const TaskManager& tasks = TaskManager::I();
    float done = 0;
    float count = 0;
    for (int slot = 0; slot < TaskManager::maxNumTasks; ++slot) {
        if (tasks.taskType[slot] == 0) continue;
        const float wanted = static_cast<float>(tasks.taskAmount[slot]);
        done += wanted > 0 ? std::min(1.0f, static_cast<float>(tasks.taskHaveAmount[slot]) / wanted) : 1;
        ++count;
    }
    return count > 0 ? done / count : 1;
}

/// Watches one level from inside its scene, as the interface does.
struct Stopwatch : Trackable {
    void Tick() {
        if (!isWon && !TimerPanel::I().PauseTimer && !BoostsManager::I().IsWorking(BoostType::FreezeTime))
            seconds += AppTimer::I().gameDTime();
    }

    double seconds = 0;
    bool isWon = false;
};

}  // namespace

// Members are set in the order in which the class declares them, so `style` is filled before
// `random` and `planner` read its seed. Declaring it after them would break that.
LevelPlayer::LevelPlayer(Pointer& pointer, PlayStyle playStyle)
    : pointer(pointer),
      style(std::move(playStyle)),
      random(style.seed),
      planner(style.seed, Pointer::kSecondsPerPress, style.effort) {}

bool LevelPlayer::Begin(Pointer& pointer) {
    return pointer.PressButton("OkButton") && pointer.PressButton("StartButton") &&
           pointer.WaitUntil(IsRunning, 5);
}

LevelResult LevelPlayer::Play() {
    if (!IsRunning() && !Begin(pointer)) return {.waitingFor = "the level to begin"};
    Stopwatch watch;
    TaskManager::I().event_tasksCompleted.Add(Bind(&watch, [&watch] { watch.isWon = true; }));
    // The new callback refers to this call's locals, so the old one is kept here and must be put
    // back before Play returns. Until then both run.
    const std::function<void()> outerWatch = pointer.onFrame;
    pointer.onFrame = [&watch, &outerWatch] {
        watch.Tick();
        if (outerWatch) outerWatch();
    };
    Report("start");

    TutorialFollower tutorial(
        pointer, [this](const std::string& step) { Report(step); }, style.leavesOpenSteps);
    const int pressesBefore = pointer.Presses();
    const double start = lastPlannedPress = Time();
    double lastProgressTime = start;
    float progress = 0;
    while (!watch.isWon && !isStopped && watch.seconds < style.playFor &&
           Time() - std::max(lastProgressTime, lastPlannedPress) < kPatienceWithLevel &&
           Time() - start < kLongestLevel) {
        if (tutorial.TakeTurn()) continue;
        // Every press of the pointer since the start uses up the detour, not just the random ones.
        // When nothing can be pressed at random a normal turn follows, so the detour cannot stall
        // the level.
        const bool isOnDetour = pointer.Presses() - pressesBefore < style.detour;
        if (!isOnDetour || !PressAtRandom(false)) TakeTurn();

        // Only a rise gets past this, so `progress` never falls and "middle" is reported at most
        // once: a step from 0.25 to 0.5 crosses 0.4.
        if (Progress() <= progress) continue;
        if (progress < 0.4f && Progress() >= 0.4f) Report("middle");
        progress = Progress();
        lastProgressTime = Time();
    }
    pointer.onFrame = outerWatch;
    Report("end");

    return {.isWon = watch.isWon,
            .seconds = static_cast<float>(watch.seconds),
            .stars = Player::I().currStarsAmount,
            .presses = pointer.Presses() - pressesBefore,
            .waitingFor = watch.isWon ? "" : DescribeWait(),
            .missedStep = tutorial.MissedStep()};
}

void LevelPlayer::TakeTurn() {
    if (style.isAimless) {
        if (!PressAtRandom(true)) pointer.Wait(kGlance);
        return;
    }
    // A press here ends the turn, so the next one surveys the level as the press left it. It
    // leaves lastPlannedPress alone, so boosts and visitors without progress do not put off giving
    // up.
    if (UseBoost() || DealWithVisitors()) return;

    const Survey survey = TakeSurvey();
    Plan plan = planner.PlanFor(survey);
    if (Time() - lastPlannedPress > kPatienceWithPlan) plan = Planner::WithEverything(plan, survey);
    if (UseFreeUpgrade(survey, plan) || FollowPlan(survey, plan)) {
        lastPlannedPress = Time();
    } else if (!SendJester(survey)) {
        pointer.Wait(kGlance);
    }
}

Survey LevelPlayer::TakeSurvey() {
    const bool isDark = Find<ZqBonfireClouds>() != nullptr;
    return Survey::OfLevel([&](const BaseObject& object) {
        if (!isDark || seenObjects.contains(object.ObjectID())) return true;
        // Reached only for an object not yet in the set, so the insert succeeds, and this both
        // remembers the object and lets it in. Later surveys in the dark keep it even when it
        // cannot be pressed.
        return Pointer::PlaceToPress(object.uiItem) && seenObjects.insert(object.ObjectID()).second;
    });
}

bool LevelPlayer::Tap(const BaseObject* object) {
    return object && CanOrder(*object) && pointer.Press(object->uiItem);
}

bool LevelPlayer::PressAtRandom(bool mustBeAffordable) {
    std::vector<BaseObject*> objects = ObjectsManager::I().ObjectsList();
    for (Raider* raider : FindAll<Raider>()) objects.push_back(raider);
    std::ranges::shuffle(objects, random);
    for (const BaseObject* object : objects) {
        if (!mustBeAffordable) {
            if (pointer.Press(object->uiItem)) return true;
        } else if (Tap(object)) {
            // The first tap on a market only shows its offer.
            if (object->IsHall()) Tap(object);
            lastPlannedPress = Time();
            return true;
        }
    }
    return false;
}

bool LevelPlayer::UseBoost() {
    return std::ranges::any_of(FindAll<UIBoostItem>(), [this](const UIBoostItem* button) {
        return BoostsManager::I().boosts.at(button->boostType).isReadyToUse() &&
               pointer.Press(button->Object().GetInChildren<TapItem>());
    });
}

bool LevelPlayer::DealWithVisitors() {
    if (const Chest* chest = Find<Chest>(); chest && pointer.Press(chest->uiItem)) return true;
    if (!HasFreeUnit(ResourceType::Res_Fireman)) return false;
    return std::ranges::any_of(FindAll<Raider>(), [this](const Raider* raider) { return Tap(raider); });
}

// Searches the widened plan and presses directly instead of through Tap, so CanOrder's checks of
// price and workers do not hold an upgrade back here.
bool LevelPlayer::UseFreeUpgrade(const Survey& survey, const Plan& plan) {
    if (!BoostsManager::I().IsWorking(BoostType::FreeUpgrade)) return false;
    return std::ranges::any_of(Planner::WithEverything(plan, survey).jobs, [&](int index) {
        const Survey::Job& job = survey.jobs[index];
        return job.isUpgrade && job.after == Survey::kNone && !job.isUnderWay &&
               pointer.Press(job.object->uiItem);
    });
}

bool LevelPlayer::FollowPlan(const Survey& survey, const Plan& plan) {
    // What cannot be tapped just now is imagined done, so that the next best thing comes up.
    Forecast forecast(survey, Pointer::kSecondsPerPress);
    while (const auto move = forecast.Choose(plan)) {
        const BaseObject* object = nullptr;
        switch (move->kind) {
            case Move::Kind::Job: object = survey.jobs[move->index].object; break;
            case Move::Kind::Harvest: object = survey.sources[move->index].harvest; break;
            case Move::Kind::Trade: object = survey.markets[move->index].object; break;
        }
        // Tap succeeds only with an object, so the null check on `tapped` matters only if the
        // object goes away during the press. That is why the reference is taken before it.
        if (const Ref<const BaseObject> tapped = object; Tap(object)) {
            if (tapped && tapped->IsHall()) Tap(tapped);
            return true;
        }
        // Changes the forecast only, not the survey or the game. The next turn starts from a new
        // survey and may try the same move again.
        forecast.Make(*move);
    }
    return false;
}

bool LevelPlayer::SendJester(const Survey& survey) {
    std::vector<ProductionBuilding*> producers = FindAll<ProductionBuilding>();
    for (const ProductionBuilding* altar : producers) {
        if (altar->IsAltar() && HasFreeUnit(ResourceType::Res_Worker) && Tap(altar->product)) return true;
    }
    if (!HasFreeUnit(ResourceType::Res_Humorist)) return false;

    // An altar comes last, unless it is the only thing that makes gems.
    const bool hasMine =
        std::ranges::any_of(survey.sources, [](const Survey::Source& source) { return source.yield.w > 0; });
    // Sorts by how much is held of what each one makes, least first: with 5 of one good and 2 of
    // another, the maker of the second is tried first. The altar's key puts it before or behind
    // all of these.
    std::ranges::stable_sort(producers, {}, [&](const ProductionBuilding* producer) {
        if (producer->IsAltar()) return hasMine ? std::numeric_limits<int>::max() : -1;
        return survey.wallet[ToNumber(producer->product_type)];
    });
    return std::ranges::any_of(producers, [this](const ProductionBuilding* producer) {
        return GameLogicManager::I().GetTapAction(producer) == Act_Obj_SpeedUpProduction && Tap(producer);
    });
}

void LevelPlayer::Report(const std::string& milestone) {
    // Once set, this stays set. The callback still runs for the stopping milestone, and play ends
    // when the loop in Play next checks.
    isStopped |= milestone == style.stopAt;
    if (style.onMilestone) style.onMilestone(milestone);
}

std::string LevelPlayer::DescribeWait() {
    const Survey survey = TakeSurvey();
    std::string text = "tasks";
    for (int slot = 0; slot < Survey::kTasks; ++slot) {
        const auto task = FromNumber<TaskType>(TaskManager::I().taskType[slot]);
        if (survey.tasksLeft[slot] > 0 && task)
            text += fmt::format(" {} x{}", NameOf(*task), survey.tasksLeft[slot]);
    }
    text += "; holding " + Player::I().ResourcesHave().ToString() + "; within reach:";

    const GameLogicManager& logic = GameLogicManager::I();
    for (const Survey::Job& job : survey.jobs) {
        if (!job.object || job.after != Survey::kNone ||
            !logic.PathExists(logic.GetTapAction(job.object), job.object))
            continue;
        // Later checks override earlier ones, so a job under way is named as such even if it is
        // also hidden. "cannot pay" stands for every refusal by CanOrder, a lack of free workers
        // or of a well among them.
        std::string_view trouble = CanOrder(*job.object) ? "not wanted" : "cannot pay";
        if (!Pointer::PlaceToPress(job.object->uiItem)) trouble = "hidden";
        if (job.isUnderWay) trouble = "never finished";
        text += fmt::format(" {} #{} ({})", NameOf(job.object->GetObjectType()), job.id.object, trouble);
    }
    return text;
}

}  // namespace hearthward
