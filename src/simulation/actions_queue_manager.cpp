/*
 * Takes the player's orders, pays for them, sends out units and closes or refunds the jobs.
 * AddAction puts an order in actionsQueue; Update first drops orders whose target is gone, then
 * sends units to the rest. The first unit sent puts the action in actionsInProgress as well, and
 * the one that completes the crew takes it out of actionsQueue. Units report back through the
 * Worker methods, which find the job by its crew. Close ends a job without a refund, while Cancel
 * also calls off the crew and gives back the goods.
 */
#include "simulation/actions_queue_manager.h"

#include <algorithm>
#include <functional>

#include "data/audio/audio_manager.h"
#include "data/player.h"
#include "engine/core/log.h"
#include "objects/buildings/house.h"
#include "objects/crew/unit.h"
#include "objects/obstacles/catapult.h"
#include "simulation/boosts_manager.h"
#include "simulation/game_logic_manager.h"
#include "simulation/objects_manager.h"
#include "simulation/ref_lists.h"

namespace hearthward {
namespace {

using Action = ActionsQueueManager::Action;
using Actions = ActionsQueueManager::Actions;

// Offsets from the target, searched from the top: a target that fits several rows takes the first,
// so the order matters.
constexpr std::pair<KindSet, Vec3> kCheckmarkPlaces[] = {
    {GameConsts::IsGremlin | GameConsts::IsClaw, {0, -24, 42}},
    {GameConsts::IsObst_Sleepyhead, {0, 70, -150}},
    {GameConsts::IsCastle, {0, 128, -300}},
    {GameConsts::IsObstacleUnit | GameConsts::IsHumanWarrior, {0, 50, -300}},
    {GameConsts::IsBeeHives, {35, 10, -300}},
};

Vec3 CheckmarkPlace(const BaseObject& target) {
    for (const auto& [kinds, place] : kCheckmarkPlaces) {
        if (target.Is(kinds)) return place;
    }
    return {0, 0, -1};
}

// A null target gives null, even if the target of some listed action has itself become null.
std::shared_ptr<Action> FindOn(const Actions& actions, const BaseObject* target) {
    const auto found =
        std::ranges::find_if(actions, [&](const auto& action) { return action->target == target; });
    return target && found != actions.end() ? *found : nullptr;
}

/// A job is known by its crew rather than by its target, since those sent against a gate work at a catapult.
std::shared_ptr<Action> FindJob(const Actions& actions, const Unit* worker, ActionType actType) {
    const auto found = std::ranges::find_if(actions, [&](const auto& action) {
        return action->action == actType &&
               std::ranges::find(action->usedWorkers, worker) != action->usedWorkers.end();
    });
    return found == actions.end() ? nullptr : *found;
}

bool Holds(const Actions& actions, const std::shared_ptr<Action>& action) {
    return std::ranges::find(actions, action) != actions.end();
}

/// A raider that has left waits, inactive, in its pool.
bool IsGone(const BaseObject* target) {
    return !target || !target->Object().IsActiveInHierarchy();
}

// The cost without its units. Payment and refund both go through here, so a cancelled order gives
// back what it took.
ResourcesAmount Goods(ResourcesAmount cost) {
    return cost.ResetWorkers();
}

int CrewSize(const ResourcesAmount& cost) {
    return cost.worker + cost.fireman + cost.wizard + cost.humorist;
}

/// The objects that a job on `target` may be done on: itself, and the broken catapult of a gate.
std::vector<BaseMapObject*> WorkSites(BaseObject* target) {
    // A null target also ends here with an empty list, so Cancel can be used on an action whose
    // target no longer exists.
    auto* workable = dynamic_cast<BaseMapObject*>(target);
    if (!workable) return {};
    Catapult* catapult = target->IsCatapultedObjects() ? Catapult::FindCatapult(target) : nullptr;
    if (catapult && catapult->IsBroken()) return {workable, catapult};
    return {workable};
}

}  // namespace

// The list still shares ownership of the action, so the plain pointer stays good after the local
// one is gone, but only until the action leaves both lists.
const Action* ActionsQueueManager::FindAction(const BaseObject* target) const {
    const auto waiting = FindOn(actionsQueue, target);
    return waiting ? waiting.get() : FindOn(actionsInProgress, target).get();
}

// `ignoreOther` lifts the limit of one order to a target and the limit on the queue, but not the
// demand that a gate has its catapult. Only actions that still want units count towards the ten.
bool ActionsQueueManager::Accepts(const BaseObject& target, bool ignoreOther) const {
    if (target.IsCatapultedObjects() && (target.additionalInfo_1 <= 0 || !Catapult::FindCatapult(&target)))
        return false;
    if (ignoreOther) return true;

    // An order on a gate repairs its catapult already.
    const auto* catapult = dynamic_cast<const Catapult*>(&target);
    if (catapult && HasAction(catapult->Target())) return false;
    return !HasAction(&target) && std::ssize(actionsQueue) < MaxActionsInQueue;
}

void ActionsQueueManager::AddAction(ActionType actType, BaseObject* target, bool ignoreOther) {
    if (!target || !Accepts(*target, ignoreOther)) return;

    const GameLogicManager& logic = GameLogicManager::I();
    const ResourcesAmount cost = logic.GetResourcesAmountForAction(actType, target);
    const bool isFreeUpgrade = actType == ActionType::Act_Obj_Upgrade &&
                               BoostsManager::I().IsWorking(BoostsManager::BoostType::FreeUpgrade);

    // Nobody would ever come for a job that the action table gives no crew.
    if (CrewSize(cost) <= 0 && !isFreeUpgrade) return;

    LogDebug("Order {} for {}", NameOf(actType), NameOf(target->GetObjectType()));

    // A market shows its price when the trade is made.
    Player::I().DecreaseResources(Goods(cost),
                                  target->IsHall() ? std::nullopt : std::optional(target->Position()));

    auto* workable = dynamic_cast<BaseMapObject*>(target);
    // A free upgrade is finished on the spot: it gets no checkmark, no crew and no place in the
    // queue.
    if (isFreeUpgrade) {
        ObjectsManager::I().HandleWorkFinished(workable, actType);
        BoostsManager::I().OffFreeUpgrade();
        return;
    }

    const auto action = std::make_shared<Action>(Action{
        .cost = cost,
        .reward = target->IsHall() ? ResourcesAmount() : logic.GetReward(actType, target),
        .target = target,
        .action = actType,
        .gui_checkmark = Instantiate(template_checkmark, &target->Object()),
    });
    action->gui_checkmark->localPosition = CheckmarkPlace(*target);
    // Marks the target as having an open order; Close sets this back to Act_None.
    if (workable) workable->currentAction_passive = actType;
    actionsQueue.push_back(action);
}

void ActionsQueueManager::RemoveAction(ActionType actType, BaseObject* target) {
    // A partly manned action is still in the queue, so finding it there does not prove that nobody
    // has set out. The second list has to be checked too.
    const auto action = FindOn(actionsQueue, target);
    if (action && action->action == actType && !Holds(actionsInProgress, action)) Cancel(action);
}

void ActionsQueueManager::Update() {
    DropActionsWithoutTarget();
    if (actionsQueue.empty()) return;

    const ResourcesAmount wallet = Player::I().ResourcesHave();
    // Goes over a copy, because Dispatch erases from the queue when a crew is complete. Holds then
    // skips an action that has left the queue since the copy was made.
    for (const auto& action : Actions(actionsQueue)) {
        if (wallet.IsEnoughWorkers(action->cost) && Holds(actionsQueue, action)) Dispatch(action);
    }
}

// Each removal changes the lists, so the search starts afresh after it. An order that still wants
// units is refunded, even if some are on their way; one with a full crew is only closed, with no
// refund. The first loop must come first, since a partly manned action is in both lists and would
// otherwise be closed unpaid.
void ActionsQueueManager::DropActionsWithoutTarget() {
    const auto firstWithoutTarget = [](const Actions& actions) {
        const auto found =
            std::ranges::find_if(actions, [](const auto& action) { return IsGone(action->target); });
        return found == actions.end() ? nullptr : *found;
    };
    while (const auto action = firstWithoutTarget(actionsQueue)) Cancel(action);
    while (const auto action = firstWithoutTarget(actionsInProgress)) Close(action);
}

void ActionsQueueManager::Dispatch(const std::shared_ptr<Action>& action) {
    // Counts each kind of unit by itself. For a cost of 2 workers and 1 wizard, a house of workers
    // is passed over once two have gone, while a wizard's house can still give.
    const auto canGive = [&](const House* house) {
        const ResourceType kind = house->workerType;
        return action->usedWorkersCountByType[kind] < action->cost[kind] && house->haveFreeWorkers();
    };

    // While everyone is busy, which is most of the time, no path is searched.
    std::vector<House*> houses = ObjectsManager::I().HousesList();
    std::erase_if(houses, std::not_fn(canGive));
    std::vector<HousePath> ways = ObjectsManager::I().GetHousesWithPathsTo(action->target, houses, false);
    // Nearest first; houses at equal distance keep the order in which they came.
    std::ranges::stable_sort(ways, std::less(), [](const HousePath& way) { return way.path.length; });

    for (const auto& [path, house] : ways) {
        // Takes as many units as this house can give before going on to the next. If 3 are needed
        // and the nearest house has 2 free, the third comes from a later one. Once the crew is
        // complete the action leaves the queue, which ends this loop and passes over the remaining
        // houses. A partial crew stays queued for the next Update.
        while (Holds(actionsQueue, action) && canGive(house) && Send(*house, action)) {
            if (action->usedWorkersCountByType.IsEnoughWorkers(action->cost))
                std::erase(actionsQueue, action);
        }
    }
}

bool ActionsQueueManager::Send(House& house, const std::shared_ptr<Action>& action) {
    Unit* unit = house.SendWorker(action->target, action->action);
    // False ends the loop in Dispatch for this house, which might otherwise ask it again without
    // end.
    if (!unit) return false;

    if (house.workerType == ResourceType::Res_Humorist)
        AudioManager::I().PlaySound(AudioClipId::sound_humorist_start_walk);
    action->usedWorkers.emplace_back(unit);
    // Counts units sent, not units at work: it does not go down when one finishes, so nobody is
    // sent in its place.
    ++action->usedWorkersCountByType[house.workerType];
    if (!Holds(actionsInProgress, action)) Begin(action);
    return true;
}

void ActionsQueueManager::Begin(const std::shared_ptr<Action>& action) {
    actionsInProgress.push_back(action);
    for (BaseMapObject* site : WorkSites(action->target)) site->neededWorkers = CrewSize(action->cost);

    // The circle is a child of the checkmark, and nothing here removes it by itself.
    action->gui_circle = Instantiate(template_circle, action->gui_checkmark);
    action->gui_circle->localPosition = {0, 0, 1};
}

void ActionsQueueManager::WorkerArrived(Unit* worker, ActionType actType, BaseObject* target) {
    const auto action = FindJob(actionsInProgress, worker, actType);
    if (!action || !action->gui_checkmark) return;

    // Asks the object that the unit reached, which for a gate may be the catapult. The checkmark
    // goes when the whole crew is there, or at the first arrival if the target is no
    // BaseMapObject; the action itself stays open.
    const auto* workable = dynamic_cast<BaseMapObject*>(target);
    if (!workable || workable->IsAllWorkersArrived()) Destroy(*action->gui_checkmark);
}

void ActionsQueueManager::WorkerFinishedWork(Unit* worker, ActionType actType, BaseObject* /*target*/) {
    const auto action = FindJob(actionsInProgress, worker, actType);
    if (!action) return;

    // The job ends with the last unit of the crew, whatever order they finish in.
    std::erase(action->usedWorkers, worker);
    if (action->usedWorkers.empty()) Close(action);
}

void ActionsQueueManager::WorkerCancelledWork(Unit* worker, ActionType actType, BaseObject* /*target*/) {
    if (const auto action = FindJob(actionsInProgress, worker, actType)) Cancel(action);
}

void ActionsQueueManager::Cancel(const std::shared_ptr<Action>& action) {
    // Closing comes first, so that a unit which reports back while it is called off finds no job,
    // and the goods are refunded only once.
    Close(action);
    for (BaseMapObject* site : WorkSites(action->target)) {
        site->neededWorkers = 0;
        site->WorkCancelled();
    }
    for (Unit* unit : Living(action->usedWorkers)) unit->CancelJob();
    Player::I().AddResources(Goods(action->cost));
}

// The caller must pass a pointer of its own, not a reference to an element of either list, since
// erasing moves the elements.
void ActionsQueueManager::Close(const std::shared_ptr<Action>& action) {
    std::erase(actionsQueue, action);
    std::erase(actionsInProgress, action);
    if (action->target) action->target->currentAction_passive = ActionType::Act_None;
    if (action->gui_checkmark) Destroy(*action->gui_checkmark);
}

}  // namespace hearthward
