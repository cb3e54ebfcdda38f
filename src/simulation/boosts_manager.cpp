/*
 * Keeps two countdowns for each boost, one for its work and one for its cooldown, and runs them
 * down each frame. UseBoost either fires a boost, which needs both countdowns at zero, or toggles
 * the free upgrade, which stays armed until it is disarmed or OffFreeUpgrade spends it. The rest
 * of the game asks IsWorking or the two speed factors. Units are told to apply their boosts when a
 * speed boost starts and again when it ends.
 */
#include "simulation/boosts_manager.h"

#include <algorithm>

#include "data/audio/audio_manager.h"
#include "data/player.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/app_timer.h"
#include "objects/buildings/house.h"
#include "objects/crew/unit.h"
#include "simulation/game_logic_manager.h"
#include "simulation/objects_manager.h"
#include "simulation/ref_lists.h"

namespace hearthward {
namespace {

using BoostType = BoostsManager::BoostType;
using enum BoostType;

// One rule serves a kind and its twin, so the two cannot differ in times or sound.
struct BoostRule {
    BoostType type;
    BoostType twin;
    float workTime;
    float cooldownTime;
    AudioClipId sound;
};

// A working time of 0 means that the boost never counts as working through Fire: free resources
// act at once, and the free upgrade is armed by Toggle instead.
constexpr BoostRule kRules[] = {
    {FreezeTime, FreezeTimeBonused, 20, 120, AudioClipId::sound_bonus_freeze},
    {MovementSpeed, MovementSpeedBonused, 30, 30, AudioClipId::sound_bonus_speed},
    {WorkSpeed, WorkSpeedBonused, 30, 40, AudioClipId::sound_bonus_work},
    {FreeResources, FreeResourcesBonused, 0, 120, AudioClipId::sound_bonus_freeResource},
    {FreeUpgrade, FreeUpgradeBonused, 0, 120, AudioClipId::sound_bonus_freeUpgrade},
};

constexpr float kBoostedSpeed = 2;
constexpr int kGiftOfEachGood = 5;
constexpr float kCooldownAfterReset = 0.1f;

/// The working time of an armed free upgrade, which does not run down.
constexpr float kArmed = 1;

// A type without a rule, such as None, gets an empty one with type None and zero times, so callers
// need no null check. Both results are static, so the reference stays valid.
const BoostRule& RuleOf(BoostType type) {
    static constexpr BoostRule kNoRule{};
    const auto* found = std::ranges::find_if(
        kRules, [&](const BoostRule& rule) { return rule.type == type || rule.twin == type; });
    return found == std::end(kRules) ? kNoRule : *found;
}

bool ChangesSpeed(BoostType type) {
    return RuleOf(type).type == MovementSpeed || RuleOf(type).type == WorkSpeed;
}

// Null when no house has plain workers; the gift is then given without a place to fly up from.
House* FirstWorkerHouse() {
    const std::vector<House*> houses = ObjectsManager::I().HousesList();
    const auto found = std::ranges::find(houses, ResourceType::Res_Worker, &House::workerType);
    return found == houses.end() ? nullptr : *found;
}

}  // namespace

BoostsManager::BoostsManager() {
    InitBoosts();
}

float BoostsManager::BoostWorkTime(BoostType type) {
    return RuleOf(type).workTime;
}

float BoostsManager::BoostCooldownTime(BoostType type) {
    return RuleOf(type).cooldownTime;
}

// Overwrites every entry whole, so working times return to 0 and nothing is available. Each boost
// begins with its full cooldown, 120 for a time freeze, and cannot be fired at once.
void BoostsManager::InitBoosts() {
    for (const BoostRule& rule : kRules) {
        for (const BoostType type : {rule.type, rule.twin})
            boosts[type] = {.type = type,
                            .isToggled = rule.type == FreeUpgrade,
                            .remainingCooldownTime = rule.cooldownTime};
    }
}

void BoostsManager::LoadData(const std::vector<int>& availableBoosts) {
    InitBoosts();
    for (auto& [type, boost] : boosts) {
        const bool isOffered =
            std::ranges::find(availableBoosts, static_cast<int>(type)) != availableBoosts.end();

        // Without the clock there is no time to freeze.
        boost.isAvailable = isOffered && (RuleOf(type).type != FreezeTime || Player::I().HighComplexity());
    }
}

bool BoostsManager::UseBoost(BoostType boostType) {
    const auto found = boosts.find(boostType);
    if (found == boosts.end()) return false;
    return found->second.isToggled ? Toggle(found->second) : Fire(found->second);
}

// The cooldown set here already runs while the boost works, but Update sets it to the full value
// again when the work ends. A time freeze therefore comes back after 20 + 120 = 140, not after
// 120.
bool BoostsManager::Fire(Boost& boost) {
    if (!boost.isReadyToUse()) return false;

    const BoostRule& rule = RuleOf(boost.type);
    boost.remainingWorkTime = rule.workTime;
    boost.remainingCooldownTime = rule.cooldownTime;
    // Comes after the working time is set, so that the speed factors already read 2 when the units
    // ask for them.
    if (ChangesSpeed(boost.type)) UpdateUnitsSpeed();
    if (rule.type == FreeResources) GameLogicManager::I().AddResources(kGiftOfEachGood, FirstWorkerHouse());
    event_boostUsed.Raise(boost.type);
    AudioManager::I().PlaySound(rule.sound);
    return true;
}

// The working time serves as a switch here: above 0 is armed, 0 is not. Disarming returns false,
// although the call did change the boost.
bool BoostsManager::Toggle(Boost& boost) {
    const bool arms = boost.remainingWorkTime <= 0;
    boost.remainingWorkTime = arms ? kArmed : 0;
    // An upgrade that was taken back unspent costs no wait.
    if (!arms) boost.remainingCooldownTime = 0;
    event_boostUsed.Raise(boost.type);
    if (arms) AudioManager::I().PlaySound(RuleOf(boost.type).sound);
    return arms;
}

// Both twins are disarmed and start their cooldown, whichever of them was armed, because IsWorking
// does not tell them apart.
void BoostsManager::OffFreeUpgrade() {
    for (const BoostType type : {FreeUpgrade, FreeUpgradeBonused}) {
        boosts[type].remainingWorkTime = 0;
        boosts[type].remainingCooldownTime = BoostCooldownTime(type);
    }
    event_boostUsed.Raise(FreeUpgrade);
}

// A boost that is still at work gets its full cooldown back when its time runs out.
void BoostsManager::ResetCoolDown(BoostType boostType) {
    if (const auto found = boosts.find(boostType); found != boosts.end())
        found->second.remainingCooldownTime = kCooldownAfterReset;
}

void BoostsManager::AddBonusedBoost() {
    LogDebug("Bonused boost {}", RandomInt(0, static_cast<int>(FreeUpgradeBonused) + 1));
}

bool BoostsManager::IsWorking(BoostType type) const {
    const BoostRule& rule = RuleOf(type);
    // The test for None must come first: None has no entry in the map, and at() would throw.
    return rule.type != None && (boosts.at(rule.type).isWorking() || boosts.at(rule.twin).isWorking());
}

float BoostsManager::MovementSpeedCoeff() const {
    // Two working twins do not add up: the factor stays 2.
    return IsWorking(MovementSpeed) ? kBoostedSpeed : 1;
}

float BoostsManager::WorkSpeedCoeff() const {
    return IsWorking(WorkSpeed) ? kBoostedSpeed : 1;
}

void BoostsManager::UpdateUnitsSpeed() {
    for (const House* house : ObjectsManager::I().HousesList()) {
        for (Unit* unit : Living(house->workers)) unit->ApplyBoosts();
    }
}

void BoostsManager::Update() {
    const float elapsed = AppTimer::I().gameDTime();
    for (auto& [type, boost] : boosts) {
        if (boost.isWorking() && !boost.isToggled) {
            boost.remainingWorkTime = MoveTowards(boost.remainingWorkTime, 0, elapsed);
            // True only in the frame in which the time runs out, so the cooldown is set once. The
            // units are told afterwards, when this boost no longer counts; if its twin still
            // works, they stay fast.
            if (!boost.isWorking()) {
                boost.remainingCooldownTime = BoostCooldownTime(type);
                if (ChangesSpeed(type)) UpdateUnitsSpeed();
            }
        }
        if (boost.isAvailable)
            boost.remainingCooldownTime = MoveTowards(boost.remainingCooldownTime, 0, elapsed);
    }
}

}  // namespace hearthward
