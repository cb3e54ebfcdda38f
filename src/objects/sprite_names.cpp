/*
 * Forms a picture's name from an object's kind and its two numbers. `GetSpriteName` goes down
 * `kNamingRules` and calls the function of the first rule whose set holds the kind. What the
 * numbers mean depends on the rule: for a gate the first is a level, while for a bridge it is the
 * side and the second counts stages left. Nothing is stored, and a kind without a rule gets an
 * empty name.
 */
#include <fmt/core.h>
#include <array>

#include "framework/strings.h"
#include "objects/base_object.h"

namespace hearthward {
namespace {

using namespace GameConsts;

constexpr KindSet kNamedAfterKind =
    IsResource | IsQuarnGetSpriteName | IsObst_Pit | IsObst_Stone | IsObst_Swamp | IsObst_Wood;
constexpr std::array kPortalColors{"blue", "green", "violet", "normal", "gray", "red"};

/// What a picture's name is formed from.
struct Look {
    std::string KindName() const { return ToLower(NameOf(kind)); }

    ObjectType kind;
    int info1;
    int info2;
};

const char* Side(bool isRight) {
    return isRight ? "_right" : "_left";
}

// Zero and below differ: 3 gives `obst_enemybase03`, 0 the destroyed picture, and a negative
// number the plain one.
std::string EnemyBaseName(Look look) {
    if (look.info1 > 0) return fmt::format("obst_enemybase0{}", look.info1);
    return look.info1 == 0 ? "obst_enemybase_destr" : "obst_enemybase";
}

std::string GateName(Look look) {
    return look.info1 > 0 ? fmt::format("obst_gate_{}", look.info1) : "obst_gate";
}

/// The pictures of a bridge count the stages done, while its counter holds those left.
std::string BridgeName(Look look) {
    const int extraStages = IsObst_Bridge03(look.kind) ? 2 : IsObst_Bridge02(look.kind) ? 1 : 0;
    const bool isUnderWay = look.info2 >= 1 && look.info2 <= extraStages;
    // `Obst_Bridge03` has two extra stages, so 2 left gives `_01` and 1 left gives `_02`. At 0, or
    // above the kind's own count, the name has no stage part.
    const std::string stage = isUnderWay ? fmt::format("_0{}", extraStages + 1 - look.info2) : "";
    return look.KindName() + stage + Side(look.info1 != 0) + "_broken";
}

std::string PortalName(Look look) {
    // The range is tested because `at` would throw: 0 gives `portal_blue`, while -1 or 6 leaves
    // the colour out and gives `portal_`.
    const bool hasColor = look.info2 >= 0 && look.info2 < std::ssize(kPortalColors);
    return fmt::format("portal_{}{}", hasColor ? kPortalColors.at(look.info2) : "",
                       look.info1 == 1 ? "_disabled" : "");
}

std::string FarmName(Look look) {
    // Upgrade levels count from 1 and the farm types from 0, so level 1 becomes type 0.
    return fmt::format("farm_{}", NameOf(static_cast<FarmType>(GetUpgradeLevel(look.kind) - 1)));
}

std::string WellName(Look look) {
    return fmt::format("water_column_{}{}", look.info2, look.info1 == 1 ? "_destroyed" : "");
}

struct NamingRule {
    KindSet kinds;
    // This is a plain function pointer, so a lambda in the table cannot capture anything.
    std::string (*name)(Look);
};

// The first rule that fits a kind holds.
constexpr std::array kNamingRules{
    NamingRule{IsEnemybase, EnemyBaseName},
    NamingRule{IsGate, GateName},
    NamingRule{IsObst_Bridge, BridgeName},
    NamingRule{IsObst_Wood00, [](Look look) { return look.KindName() + Side(look.info1 != 1); }},
    NamingRule{IsLiana, [](Look look) { return look.KindName() + Side(look.info1 != 0); }},
    NamingRule{IsWaterlily, [](Look look) { return look.KindName() + (look.info1 == 1 ? "_kraken" : ""); }},
    NamingRule{kNamedAfterKind | IsObst_Fern, [](Look look) { return look.KindName(); }},
    NamingRule{IsPortal, PortalName},
    NamingRule{IsFarm, FarmName},
    NamingRule{IsWaterColumn, WellName},
    NamingRule{IsBuildingPlace, [](Look) { return std::string("building_place01"); }},
};

}  // namespace

std::string BaseObject::GetSpriteName(ObjectType objType, int additionalInfo1, int additionalInfo2) {
    for (const auto& [kinds, name] : kNamingRules) {
        if (kinds(objType)) return name({objType, additionalInfo1, additionalInfo2});
    }
    return {};
}

}  // namespace hearthward
