/*
 * Finds which row of the action table prices an action on a kind of object. ActionRowOf() picks a
 * list of rules by the action; Apply() takes the first rule whose set holds the kind, fills its
 * pattern from the kind's own name and looks the result up among the names of Act_Type_Raw. The
 * enum names are therefore data here: renaming a kind or a row can turn a price into ACT_NONE
 * without any error.
 */
#include "data/action_rows.h"

#include <span>

#include "data/game_consts.h"
#include "framework/strings.h"

namespace hearthward {
namespace {

using namespace GameConsts;

/// In a row's name, {0} stands for the kind's two digits and {1} for its lower-case word.
struct Rule {
    KindSet kinds;
    std::string_view row;
};

constexpr Rule kBuildRules[] = {
    {IsHouse, "act_build_worker_house{0}"},
    {IsFiremanHouse, "act_build_fireman_house{0}"},
    {IsWizardHouse, "act_build_wizard_house{0}"},
    {IsHumoristHouse, "act_build_humorist_house{0}"},
    {IsProductionBuilding, "act_build_{1}"},
    {IsFarm, "act_build_farm"},
    {IsDeadTree, "act_restore_tree"},
    {IsGardenTree, "act_plant_tree"},
    {IsStonehenge, "act_build_megalith"},
    {IsMagicTree, "act_restore_big_tree"},
    {IsWaterColumn, "act_restore_well"},
    {IsBeeHives, "act_restore_beehive"},
    {IsTower, "act_restore_signal_tower"},
    {IsPortal, "act_enable_portal"},
    {IsFishNet | IsWharf | IsAltar | IsCableway | IsStatue | IsCastle, "act_restore_{1}"},
};

constexpr Rule kTakeRules[] = {
    {IsResource, "act_gather_{1}"},
};

// The first match wins, so the kinds with a row of their own must stay above the general rule.
constexpr Rule kRemoveRules[] = {
    {IsObst_Sleepyhead, "act_kill_monster02"},       {IsObst_Troll, "act_kill_monster04"},
    {IsObst_Waterlily, "act_plant_waterlily"},       {IsObst_Signalfire, "act_burn_signal_fire"},
    {IsObstacle | IsObstacleUnit, "act_remove_{1}"},
};

constexpr Rule kProductionRules[] = {
    {IsMill, "act_production_food{0}"},    {IsSawmill, "act_production_wood{0}"},
    {IsQuarry, "act_production_stone{0}"}, {IsMine, "act_production_gem{0}"},
    {IsFarm, "act_production_farm{0}"},
};

Act_Type_Raw Apply(std::span<const Rule> rules, ObjectType type) {
    for (const auto& [kinds, row] : rules) {
        if (kinds(type)) {
            const std::string_view name = NameOf(type);
            // A row that uses {0} needs a kind whose name ends in two digits: Obj_House03 gives 03
            // and so act_build_worker_house03.
            const std::string_view digits = name.substr(name.size() - 2);
            // Drops everything up to the first underscore: Obj_Mill03 gives mill03 and so
            // act_build_mill03.
            const std::string word = ToLower(name.substr(name.find('_') + 1));
            return FromName<Act_Type_Raw>(Format(row, digits, word)).value_or(Act_Type_Raw::ACT_NONE);
        }
    }
    return Act_Type_Raw::ACT_NONE;
}

}  // namespace

Act_Type_Raw ActionRowOf(ObjectType type, ActionType action) {
    switch (action) {
        case ActionType::Act_Obj_Build: return Apply(kBuildRules, type);
        case ActionType::Act_Obj_Upgrade:
            // Other upgrades share the build rows, with the digits of the type passed in.
            return IsGardenTree(type) ? Act_Type_Raw::act_water_seedbed : Apply(kBuildRules, type);
        case ActionType::Act_Res_Take: return Apply(kTakeRules, type);
        case ActionType::Act_Obst_Remove: return Apply(kRemoveRules, type);
        case ActionType::Act_Res_Product: return Apply(kProductionRules, type);
        case ActionType::Act_Obj_SpeedUpProduction: return Act_Type_Raw::act_speedup_production;
        default: return Act_Type_Raw::ACT_NONE;
    }
}

}  // namespace hearthward
