/*
 * A tap enters through SetSelectedObject, whose event leads back to OnSelectedObjectChanged. That
 * either takes back an action already in the queue or passes the object's tap action to Order,
 * which checks price, path and well in turn and queues the action only if all three hold. The
 * remaining methods pass on level and object events, hand out goods and draw weighted random
 * outcomes.
 */
#include "simulation/game_logic_manager.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "data/audio/audio_manager.h"
#include "data/player.h"
#include "engine/core/random.h"
#include "engine/input/tap_item.h"
#include "level_ui/popups/action_panels_manager.h"
#include "objects/buildings/house.h"
#include "objects/obstacles/catapult.h"
#include "objects/structures/garden_tree.h"
#include "objects/structures/water_column.h"
#include "simulation/actions_queue_manager.h"
#include "simulation/boosts_manager.h"
#include "simulation/hints/paths_utility.h"
#include "simulation/objects_manager.h"
#include "simulation/task_manager.h"

namespace hearthward {
namespace {

/// The weights of finding nothing, and 3, 5 or 7 of some good.
constexpr std::array<float, 4> TrouvailleChances{10, 50, 25, 15};

bool CanPay(const ResourcesAmount& price) {
    return Player::I().ResourcesHave().IsEnoughResources(price);
}

std::optional<Vec3> PlaceOf(const BaseObject* obj) {
    return obj ? std::optional(obj->Position()) : std::nullopt;
}

/// The paths light up first, so that the warning can keep clear of what blocks them.
void WarnOfNoWay(BaseObject& obj) {
    PathsUtility::I().HighlightPathsForObject(&obj);
    // With no fireman house in the level an enemy gets a warning of its own; once there is one, it
    // is treated like any blocked object.
    if (obj.IsEnemyUnit() && std::ranges::none_of(ObjectsManager::I().HousesList(), &House::IsFiremanHouse)) {
        ActionPanelsManager::I().ShowPanel_NoRaptorStation(obj);
    } else {
        ActionPanelsManager::I().ShowPanel_NoWay(obj);
    }
}

}  // namespace

// Taps are handled through this manager's own event, so while it is disabled a selection is still
// stored and announced but orders nothing.
void GameLogicManager::OnEnable() {
    event_selectedObjectChanged.Add(Bind(this, &GameLogicManager::OnSelectedObjectChanged));
}

void GameLogicManager::OnDisable() {
    event_selectedObjectChanged.Remove(Bind(this, &GameLogicManager::OnSelectedObjectChanged));
}

void GameLogicManager::Start() {
    TaskManager::I().event_tasksCompleted.Add(Bind(this, &GameLogicManager::ClearSelection));
    AudioManager::I().PlayGameMusic();
}

// The old selection goes first, so that no listener to the start of the level finds an object from
// before it.
void GameLogicManager::OnLevelStart() {
    ClearSelection();
    LevelStarted(Player::I().CurrentLevel());
}

// Raises no event, unlike ResetSelectedObject, so listeners do not hear of it and lit paths stay
// as they are.
void GameLogicManager::ClearSelection() {
    selectedObject = nullptr;
}

void GameLogicManager::SetSelectedObject(BaseObject* obj) {
    // Stored before the event is raised, so that listeners who ask for SelectedObject get the new
    // one.
    selectedObject = obj;
    event_selectedObjectChanged.Raise(obj);
}

void GameLogicManager::OnSelectedObjectChanged(BaseObject* obj) {
    // Nothing to act on: a tap on empty ground or on an object whose tap item is switched off only
    // puts out the lit paths.
    if (!obj || (obj->uiItem && !obj->uiItem->IsEnabled())) {
        PathsUtility::I().HighlightPathsForObject(nullptr);
        return;
    }

    // A second tap takes the order back. A tap on a gate also takes back the repair of its catapult.
    ActionsQueueManager& queue = ActionsQueueManager::I();
    const ActionsQueueManager::Action* open = queue.FindAction(obj);
    if (!open && obj->IsCatapultedObjects()) open = queue.FindAction(Catapult::FindCatapult(obj));

    if (open) {
        // The target comes from the queued action, not from the tap, since it may be the catapult
        // and not the gate that was tapped.
        queue.RemoveAction(open->action, open->target);
    } else if (const ActionType action = GetTapAction(obj); action != ActionType::Act_None) {
        Order(action, *obj);
    }
}

// The first check that fails shows its warning and ends the order, so the player sees one reason
// at a time: someone short of goods hears nothing yet of a blocked path.
void GameLogicManager::Order(ActionType action, BaseObject& obj) {
    if (const ResourcesAmount price = GetResourcesAmountForAction(action, &obj); !CanPay(price)) {
        AudioManager::I().PlaySound(AudioClipId::sound_no_enough_resources);
        ActionPanelsManager::I().ShowPanel_NotEnoughResources(obj, price);
        return;
    }
    if (!PathExists(action, &obj)) {
        WarnOfNoWay(obj);
        return;
    }

    if (auto* tree = dynamic_cast<GardenTree*>(&obj)) tree->treeNum = 1;
    if (LacksWell(obj)) {
        ActionPanelsManager::I().ShowPanel_NoWell(obj);
        return;
    }
    ActionsQueueManager::I().AddAction(action, &obj);
}

// The search is given the crew that the action's price asks for, so the answer can differ between
// two actions on the same object.
bool GameLogicManager::PathExists(ActionType action, const BaseObject* objToWork) const {
    if (!objToWork) objToWork = selectedObject;
    return objToWork &&
           ObjectsManager::I().PathExists(objToWork, GetWorkersAmountForAction(objToWork, action));
}

// Neither the path nor the well of a fire is looked at, so Order may still refuse an action that
// passes here.
bool GameLogicManager::CheckIfActionCanBeDone(ActionType action, BaseObject* obj) const {
    if (!obj) obj = selectedObject;
    if (!obj) return false;
    // Quietly: the glow asks this unbidden, and a warning answers a tap only.
    if (obj->IsGardenTree() && LacksWell(*obj)) return false;
    return CanPay(GetResourcesAmountForAction(action, obj));
}

// Only the sprout stage of a garden tree needs water. A level without wells counts as lacking one,
// and so does a well that is destroyed or out of reach for a single fireman.
bool GameLogicManager::LacksWell(const BaseObject& obj) const {
    const auto* tree = dynamic_cast<const GardenTree*>(&obj);
    const bool needsWater = obj.IsFire() || (tree && tree->state == GardenTree::State::sprout);
    return needsWater &&
           std::ranges::none_of(ObjectsManager::I().WaterColumnsList(), [](const WaterColumn* well) {
               return !well->isDestroyed && ObjectsManager::I().PathExists(well, {.fireman = 1});
           });
}

void GameLogicManager::AfterObjectCreated(BaseMapObject* obj) {
    event_afterObjectCreated.Raise(obj);
}

void GameLogicManager::BeforeObjectDestroyed(BaseMapObject* obj) {
    event_beforeObjectDestroyed.Raise(obj);
}

// The goods are named because this parameter order, food, gem, stone, wood, is not that of
// ResourcesAmount; by position, wood and gem would change places.
void GameLogicManager::AddResources(int food, int gem, int stone, int wood, BaseMapObject* obj) {
    Player::I().AddResources({.food = food, .wood = wood, .stone = stone, .gem = gem}, PlaceOf(obj));
}

void GameLogicManager::AddRewardForTrouvaille(BaseMapObject* obj) {
    const int outcome = Choose(TrouvailleChances);
    if (outcome == 0) {
        BoostsManager::I().AddBonusedBoost();
        return;
    }
    ResourcesAmount reward;
    // Outcomes 1, 2 and 3 give 3, 5 and 7 pieces, all of one random good.
    reward[RandomInt(0, ToNumber(ResourceType::Res_Gem) + 1)] = 2 * outcome + 1;
    Player::I().AddResources(reward, PlaceOf(obj));
}

// Walks along the weights, taking each from the draw until the rest falls inside one. With 10, 50,
// 25, 15 a draw of 65 leaves 55, then 5, which is below 25: index 2. The last index is never
// tested, so a draw equal to the total still lands on it. An empty span gives 0.
int GameLogicManager::Choose(std::span<const float> probs) {
    float draw = RandomFloat(0, std::accumulate(probs.begin(), probs.end(), 0.0f));
    std::size_t index = 0;
    for (; index + 1 < probs.size() && draw >= probs[index]; ++index) draw -= probs[index];
    return static_cast<int>(index);
}

}  // namespace hearthward
