/*
 * Makes the functions by which hints find their targets. Each one captures at most an id, a boost
 * type or a name and searches the live scene whenever it is called, so no object is held between
 * calls. Most map objects go through Sight, which derives the state from the tappable item and
 * from whether a tap would start an order; the shaman, the boost buttons and the HUD parts set
 * their state directly.
 */
#include "tutorials/steps/tutorial_target.h"

#include "data/player.h"
#include "engine/input/tap_item.h"
#include "engine/scene/scene.h"
#include "level_ui/hud/ui_boost_item.h"
#include "objects/buildings/production_building.h"
#include "objects/crew/wizard.h"
#include "objects/enemies/raider.h"
#include "objects/structures/portal.h"
#include "simulation/actions_queue_manager.h"
#include "simulation/game_logic_manager.h"
#include "simulation/objects_manager.h"

namespace hearthward::targets {
namespace {

using enum Sighting::State;

// The Act_None test comes first, so cost and path are asked about a real action only. An object
// whose action is already queued takes no second order.
bool TakesAnOrder(const BaseObject& object) {
    const GameLogicManager& logic = GameLogicManager::I();
    const ActionType action = logic.GetTapAction(&object);
    return action != ActionType::Act_None && !ActionsQueueManager::I().HasAction(&object) &&
           Player::I().ResourcesHave().IsEnoughResources(
               logic.GetResourcesAmountForAction(action, &object)) &&
           logic.PathExists(action, &object) && !logic.LacksWell(object);
}

// An object without a live item is Absent and not Gone, so it never counts towards
// HasLostItsTargets.
Sighting Sight(const BaseObject& object) {
    if (!object.uiItem || !object.uiItem->IsLive()) return {Absent};
    return {TakesAnOrder(object) ? Ready : Refusing, &object.uiItem->Object()};
}

}  // namespace

TutorialTarget Thing(int id) {
    return [id] {
        const BaseObject* object = ObjectsManager::I().GetObjectById(id);
        return object ? Sight(*object) : Sighting{Gone};
    };
}

TutorialTarget PileOf(int id) {
    return [id] {
        // The cast also gives null for an id that names something else, so both cases end as
        // Absent.
        const auto* workshop = dynamic_cast<ProductionBuilding*>(ObjectsManager::I().GetObjectById(id));
        if (!workshop) return Sighting{Absent};
        if (workshop->product) return Sight(*workshop->product);
        // Coming keeps a step from being skipped for as long as it is reported, so an altar
        // without a product must not report it.
        return Sighting{workshop->IsAltar() ? Absent : Coming};
    };
}

TutorialTarget TwinOf(int id) {
    return [id] {
        const auto* portal = dynamic_cast<Portal*>(ObjectsManager::I().GetObjectById(id));
        return portal && portal->otherPortal ? Sight(*portal->otherPortal) : Sighting{Absent};
    };
}

TutorialTarget Shaman() {
    return [] {
        const Wizard* shaman = Find<Wizard>();
        return shaman ? Sighting{Refusing, &shaman->Object()} : Sighting{Absent};
    };
}

TutorialTarget AnyRaider() {
    return [] {
        const Raider* raider = Find<Raider>();
        return raider ? Sight(*raider) : Sighting{Absent};
    };
}

TutorialTarget BoostButton(BoostsManager::BoostType type) {
    return [type] {
        for (const UIBoostItem* button : FindAll<UIBoostItem>()) {
            if (button->boostType != type) continue;
            return Sighting{BoostsManager::I().boosts.at(type).isReadyToUse() ? Ready : Refusing,
                            &button->Object()};
        }
        return Sighting{Absent};
    };
}

TutorialTarget Hud(std::string name) {
    return [name = std::move(name)] {
        SceneObject* object = FindObject(name);
        // Ready means only that the object was found; whether a tap does anything is not checked.
        return Sighting{object ? Ready : Absent, object};
    };
}

}  // namespace hearthward::targets
