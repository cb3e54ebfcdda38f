/*
 * Sorts object kinds into named groups and declares the lookups over kinds, actions, tasks and
 * trophies. A KindSet is a table of flags indexed by ObjectType; the small sets are listed by hand
 * and the larger ones are unions of them, worked out at compile time. A union copies the flags of
 * its parts, so a set must be defined before the unions that use it, and a kind added to a part
 * reaches them on the next build. Groups may overlap, so a kind can answer true to several tests.
 */
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <string>

#include "data/achievement_type.h"
#include "data/action_type.h"
#include "data/object_type.h"
#include "data/task_type.h"

namespace hearthward {

/// A set of object kinds that is called like a function: `GameConsts::IsHouse(type)`.
class KindSet {
public:
    // Sets one flag per argument. The constraint admits ObjectType values only, so a plain number
    // or another KindSet does not land here. In a constexpr set a kind at or past Obj_MaxIndex
    // fails to compile, because the write would leave the array.
    template <std::same_as<ObjectType>... Kinds>
    constexpr explicit KindSet(Kinds... kinds) {
        ((members[Slot(kinds)] = true), ...);
    }

    // Accepts an ObjectType that was cast from an unknown number. Slot turns a negative value into
    // a huge index, so the one comparison rejects both ends, and && keeps the array from being
    // read out of range.
    constexpr bool operator()(ObjectType type) const {
        return Slot(type) < members.size() && members[Slot(type)];
    }

    // Takes the right-hand set by value and uses that copy as the result, so neither operand
    // changes.
    constexpr KindSet operator|(KindSet other) const {
        for (std::size_t slot = 0; slot < members.size(); ++slot) {
            other.members[slot] = other.members[slot] || members[slot];
        }
        return other;
    }

private:
    static constexpr std::size_t Slot(ObjectType type) { return static_cast<std::size_t>(type); }

    // One flag per value from 0 up to but not including Obj_MaxIndex. The braces start them as
    // false, which the constructor relies on, as it only writes true.
    std::array<bool, static_cast<std::size_t>(ObjectType::Obj_MaxIndex)> members{};
};

/// The rules over kinds: their groups, the upgrade chain, default durations and string ids.
namespace GameConsts {

// The sets from here down to IsClaw hold one kind apiece. They are objects, not functions, so they
// can be combined with | and held by reference, as LDStartCondition::IsBuildingPresent does.
inline constexpr KindSet IsBuildingPlace{ObjectType::Obj_BuildingPlace};
inline constexpr KindSet IsHall{ObjectType::Obj_Hall};
// Obj_House03 is also in IsHouse, so a chain of tests that treats it apart must ask this one
// first.
inline constexpr KindSet IsTimeMachine03{ObjectType::Obj_House03};
inline constexpr KindSet IsHumanWarrior{ObjectType::Obst_HumanWarrior};
inline constexpr KindSet IsCatapult{ObjectType::Obst_Catapult};
inline constexpr KindSet IsEnemyBird{ObjectType::Obst_Enemy_Bird};
inline constexpr KindSet IsEnemySnake{ObjectType::Obst_Enemy_Snake};
inline constexpr KindSet IsEnemyWolf{ObjectType::Obst_Enemy_Wolf};
inline constexpr KindSet IsEnemyLion{ObjectType::Obst_Enemy_Lion};
inline constexpr KindSet IsFire{ObjectType::Obst_Fire};
inline constexpr KindSet IsBonfire{ObjectType::Obst_Bonfire};
inline constexpr KindSet IsBbq{ObjectType::Obst_Bbq};
inline constexpr KindSet IsObst_Signalfire{ObjectType::Obst_Signalfire};
inline constexpr KindSet IsPool{ObjectType::Obst_Pool};
inline constexpr KindSet IsObst_Castle{ObjectType::Obst_Castle};
inline constexpr KindSet IsGate{ObjectType::Obst_Gate};
inline constexpr KindSet IsPaint{ObjectType::Obst_Paint};
inline constexpr KindSet IsRepeater{ObjectType::Obst_Repeater};
inline constexpr KindSet IsTable{ObjectType::Obst_Table};
inline constexpr KindSet IsTotem{ObjectType::Obst_Totem};
inline constexpr KindSet IsWires{ObjectType::Obst_Wires};
inline constexpr KindSet IsDrums{ObjectType::Obst_Drums};
inline constexpr KindSet IsEgg{ObjectType::Obst_Egg};
inline constexpr KindSet IsSpring{ObjectType::Obst_Spring};
inline constexpr KindSet IsHieratic{ObjectType::Obst_Hieratic};
inline constexpr KindSet IsSwitch{ObjectType::Obst_Switch};
inline constexpr KindSet IsBulb{ObjectType::Obst_Bulb};
inline constexpr KindSet IsSprocket{ObjectType::Obst_Sprocket};
inline constexpr KindSet IsTrouvaille{ObjectType::Obst_Trouvaille};
inline constexpr KindSet IsObst_Sleepyhead{ObjectType::Obst_Slepyhead};
inline constexpr KindSet IsObst_Troll{ObjectType::Obst_Troll};
inline constexpr KindSet IsObst_Waterlily{ObjectType::Obst_Waterlily};
// The same kind as IsObst_Waterlily, so the two must change together to stay equal.
inline constexpr KindSet IsWaterlily{ObjectType::Obst_Waterlily};
inline constexpr KindSet IsLiana{ObjectType::Obst_Liana};
inline constexpr KindSet IsEnemybase{ObjectType::Obst_Enemybase03};
inline constexpr KindSet IsTrex2{ObjectType::Obst_Trex2};
inline constexpr KindSet IsObst_Fern{ObjectType::Obst_Fern01};
// The numbered bridge sets tell single bridges apart; IsObst_Bridge covers these three and
// Obst_Bridge04, which has no set of its own.
inline constexpr KindSet IsObst_Bridge01{ObjectType::Obst_Bridge01};
inline constexpr KindSet IsObst_Bridge02{ObjectType::Obst_Bridge02};
inline constexpr KindSet IsObst_Bridge03{ObjectType::Obst_Bridge03};
inline constexpr KindSet IsObst_Wood00{ObjectType::Obst_Wood00};
inline constexpr KindSet IsFood{ObjectType::Res_Food};
inline constexpr KindSet IsWood{ObjectType::Res_Wood};
inline constexpr KindSet IsStone{ObjectType::Res_Stone};
inline constexpr KindSet IsGem{ObjectType::Res_Gem};
inline constexpr KindSet IsDeadTree{ObjectType::Obj_DeadTree};
inline constexpr KindSet IsGardenTree{ObjectType::Obj_GardenTree};
inline constexpr KindSet IsStonehenge{ObjectType::Obj_Stoneheadge};
inline constexpr KindSet IsMagicTree{ObjectType::Obj_MagicTree};
// Obst_Bees belongs to none of the unions below, IsObstacle included.
inline constexpr KindSet IsObst_Bees{ObjectType::Obst_Bees};
inline constexpr KindSet IsBeeHives{ObjectType::Obj_Behives};
inline constexpr KindSet IsFishNet{ObjectType::Obj_FishNet};
inline constexpr KindSet IsTower{ObjectType::Obj_Tower};
inline constexpr KindSet IsCastle{ObjectType::Obj_Castle};
inline constexpr KindSet IsStatue{ObjectType::Obj_Statue};
inline constexpr KindSet IsWharf{ObjectType::Obj_Wharf};
inline constexpr KindSet IsPortal{ObjectType::Obj_Portal};
inline constexpr KindSet IsCableway{ObjectType::Obj_Cableway};
inline constexpr KindSet IsAltar{ObjectType::Obj_Altar};
inline constexpr KindSet IsWaterColumn{ObjectType::Obj_WaterColumn};
inline constexpr KindSet IsGremlin{ObjectType::kObject_Enemy_Gremlin};
inline constexpr KindSet IsClaw{ObjectType::kObject_Enemy_Claw};

inline constexpr KindSet IsHouse{ObjectType::Obj_House01, ObjectType::Obj_House02, ObjectType::Obj_House03};
inline constexpr KindSet IsWizardHouse{ObjectType::Obj_WizardHouse01, ObjectType::Obj_WizardHouse02,
                                       ObjectType::Obj_WizardHouse03};
inline constexpr KindSet IsFiremanHouse{ObjectType::Obj_FiremanHouse01, ObjectType::Obj_FiremanHouse02,
                                        ObjectType::Obj_FiremanHouse03};
inline constexpr KindSet IsHumoristHouse{ObjectType::Obj_HumoristHouse01, ObjectType::Obj_HumoristHouse02,
                                         ObjectType::Obj_HumoristHouse03};
// GetUpgradeType sends members of this set and of IsProductionBuilding through name arithmetic, so
// a kind added to either must have a name that ends in two digits.
inline constexpr KindSet IsAnyHouse = IsHouse | IsWizardHouse | IsFiremanHouse | IsHumoristHouse;
inline constexpr KindSet IsMill{ObjectType::Obj_Mill01, ObjectType::Obj_Mill02, ObjectType::Obj_Mill03};
inline constexpr KindSet IsSawmill{ObjectType::Obj_Sawmill01, ObjectType::Obj_Sawmill02,
                                   ObjectType::Obj_Sawmill03};
inline constexpr KindSet IsQuarry{ObjectType::Obj_Quarry01, ObjectType::Obj_Quarry02,
                                  ObjectType::Obj_Quarry03};
inline constexpr KindSet IsMine{ObjectType::Obj_Mine01, ObjectType::Obj_Mine02, ObjectType::Obj_Mine03};
inline constexpr KindSet IsProductionBuilding = IsMill | IsSawmill | IsQuarry | IsMine;
// Farms stay out of IsProductionBuilding: GetUpgradeType treats them by a rule of its own, and
// LDStartCondition::IsBuildingPresent answers false for them.
inline constexpr KindSet IsFarm{ObjectType::Obj_Farm01, ObjectType::Obj_Farm02, ObjectType::Obj_Farm03,
                                ObjectType::Obj_Farm04};
inline constexpr KindSet IsResource = IsFood | IsWood | IsStone | IsGem;
inline constexpr KindSet IsObst_Stone{ObjectType::Obst_Stone01, ObjectType::Obst_Stone02,
                                      ObjectType::Obst_Stone03};
// Begins at 00, unlike the other numbered families. GetUpgradeLevel gives 0 for Obst_Wood00, the
// same as for a kind without a number.
inline constexpr KindSet IsObst_Wood{ObjectType::Obst_Wood00, ObjectType::Obst_Wood01,
                                     ObjectType::Obst_Wood02, ObjectType::Obst_Wood03};
inline constexpr KindSet IsObst_Swamp{ObjectType::Obst_Swamp01, ObjectType::Obst_Swamp02,
                                      ObjectType::Obst_Swamp03};
inline constexpr KindSet IsObst_Pit{ObjectType::Obst_Pit01, ObjectType::Obst_Pit02, ObjectType::Obst_Pit03};
inline constexpr KindSet IsObst_Bridge{ObjectType::Obst_Bridge01, ObjectType::Obst_Bridge02,
                                       ObjectType::Obst_Bridge03, ObjectType::Obst_Bridge04};

/// Beasts that stand on the path.
inline constexpr KindSet IsObstacleUnit = IsEnemyBird | IsEnemyWolf | IsEnemyLion | IsEnemySnake;

/// What a catapult shoots at.
inline constexpr KindSet IsCatapultedObjects = IsEnemybase | IsGate;

/// Obstacles that leave the map when they are cleared.
inline constexpr KindSet IsObstacleRemove = IsObst_Stone | IsObst_Wood | IsObst_Swamp | IsObst_Pit |
                                            IsObst_Bridge | IsObst_Sleepyhead | IsObst_Waterlily | IsEgg |
                                            IsRepeater | IsLiana | IsObst_Signalfire;

// Contains the removable obstacles whole, so a kind added to IsObstacleRemove is an obstacle too.
// The beasts of IsObstacleUnit are not in it and need a test of their own.
inline constexpr KindSet IsObstacle =
    IsObstacleRemove | IsObst_Troll | IsObst_Fern | IsHumanWarrior | IsBonfire | IsFire | IsCatapult |
    IsSpring | IsBbq | IsDrums | IsWires | IsPool | IsEnemybase | IsTable | IsTotem | IsGate | IsPaint |
    IsObst_Castle | IsTrex2 | IsHieratic | IsSwitch | IsBulb | IsSprocket | IsTrouvaille;

/// Obstacles whose sprite is named after the kind.
inline constexpr KindSet IsQuarnGetSpriteName =
    IsObstacleUnit | IsHumanWarrior | IsBonfire | IsFire | IsCatapult | IsEgg | IsSpring | IsBbq | IsDrums |
    IsWires | IsPool | IsEnemybase | IsRepeater | IsTable | IsTotem | IsGate | IsPaint | IsObst_Castle |
    IsObst_Signalfire | IsTrex2 | IsHieratic | IsSwitch | IsBulb | IsSprocket | IsTrouvaille;

/// The number that ends the kind's name (2 for Obj_Mill02), or 0 when there is none.
int GetUpgradeLevel(ObjectType type);

/// The kind one upgrade level higher, or Obj_None when there is none.
ObjectType GetUpgradeType(ObjectType type);

/// Seconds that an action takes when the action table gives no time for it.
float GetActionTime(ActionType action);

/// Maps a level file's kind number to the current numbering; no kind has been renumbered.
constexpr int UpdateObjType(int type) {
    // Numbers that match no kind pass through unchanged; a KindSet answers false for those outside
    // its array.
    return type;
}

/// The string id of a kind's info text; empty when it has none.
std::string ObjectTypeToInfoName(ObjectType type);

/// The string id of a task's text; empty when it has none.
std::string TaskToString(TaskType task);
// Casts without a range check; a number that matches no task yields the empty string.
std::string TaskToString(int task);

// Carries string ids rather than display text. Both fields come from one table key, so they are
// filled or empty together.
struct TrophyStrings {
    std::string title;
    std::string body;
};

/// The string ids of a trophy's title and description; both empty for a number that is no trophy.
TrophyStrings GetTrophyStrings(AchievementType trophy);
TrophyStrings GetTrophyStrings(int trophy);

}  // namespace GameConsts
}  // namespace hearthward
