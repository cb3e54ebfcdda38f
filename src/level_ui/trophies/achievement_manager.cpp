/*
 * Turns the events of a level into trophies. DoAwake subscribes the handlers, which test for their
 * deeds and pass the result to EarnIf, and that lets it through only in expert mode.
 * EarnAchievement then checks the edition, and Grant marks the trophy in the profile and adds it
 * to two lists. Update drains one of them to the banner, a trophy at a time, while the other stays
 * whole for the finish window.
 */
#include "level_ui/trophies/achievement_manager.h"

#include <algorithm>

#include "data/player.h"
#include "data/project_settings.h"
#include "level_ui/trophies/achievement_element.h"
#include "level_ui/trophies/game_achievement_panel.h"
#include "objects/base_object.h"
#include "objects/enemies/enemy_manager.h"
#include "simulation/game_logic_manager.h"
#include "simulation/task_manager.h"

namespace hearthward {
namespace {

constexpr int kGoldenShellLevel = 58;

/// How many perfect levels of the main journey each cup takes.
constexpr std::pair<int, AchievementType> kCups[] = {
    {15, AchievementType::Expert01}, {30, AchievementType::Expert02}, {50, AchievementType::Expert03}};

/// The level from which a win earns each trophy of the journey, in the order of their banners.
constexpr std::pair<int, AchievementType> kMilestones[] = {
    {Player::level_world4, AchievementType::FathersDaughter},
    {Player::level_world1, AchievementType::FirstPac},
    {Player::level_world2, AchievementType::SecondPac},
    {Player::level_world3, AchievementType::ThirdPac},
    {Player::level_world4, AchievementType::FourthPac},
    {Player::level_world5, AchievementType::Expert04},
};

bool IsHeld(AchievementType type) {
    return Player::I().achievements().at(ToNumber(type)) > 0;
}

bool HoldsEveryOtherTrophy() {
    return std::ranges::all_of(ValuesOf<AchievementType>(), [](AchievementType type) {
        // AllTrophies itself and any type after it are not asked for, nor are trophies that this
        // edition lacks, since those could never be earned.
        return type >= AchievementType::AllTrophies || !IsInThisEdition(type) || IsHeld(type);
    });
}

/// The levels of a range that have all their stars, with the one just won, whose stars are not stored yet.
int CountPerfectLevels(int first, int last) {
    Player& player = Player::I();
    int count = 0;
    for (int level = first; level <= last; ++level) {
        // Levels count from 1 and the stored stars from 0, so level 15 is entry 14. The two tests
        // are joined so that a replayed level that is already stored as perfect still counts once.
        const bool isWonNow = level == player.CurrentLevel() && player.currStarsAmount == Player::MAX_STARS;
        if (isWonNow || player.levelStars()[level - 1] == Player::MAX_STARS) ++count;
    }
    return count;
}

}  // namespace

void AchievementManager::DoAwake() {
    // With trophies switched off nothing is subscribed, so no deed in the level can earn one.
    if (!ProjectSettings::I().isTrophiesEnabled) return;
    GameLogicManager::I().event_afterObjectCreated.Add(Bind(this, &AchievementManager::OnObjectCreated));
    GameLogicManager::I().event_beforeObjectDestroyed.Add(Bind(this, &AchievementManager::OnObjectDestroyed));
    TaskManager::I().event_taskChanged.Add(Bind(this, &AchievementManager::OnTaskChanged));
    BoostsManager::I().event_boostUsed.Add(Bind(this, &AchievementManager::OnBoostUsed));
    EnemyManager::I().gremlinAchievement.Add(Bind(this, &AchievementManager::OnGremlinChased));

    // This early, so that a win is judged before the finish stores its stars.
    TaskManager::I().event_tasksCompleted.Add(Bind(this, &AchievementManager::OnLevelWon));
}

void AchievementManager::Update() {
    if (showList.empty() || panel->IsAnimate()) return;
    panel->Show(showList.front());
    showList.pop_front();
}

void AchievementManager::OnObjectCreated(BaseObject* obj) {
    EarnIf(obj->IsProductionBuilding(), AchievementType::Builder);
    EarnIf(obj->Is(GameConsts::IsTimeMachine03), AchievementType::TimeMashine);
}

void AchievementManager::OnObjectDestroyed(BaseObject* obj) {
    EarnIf(obj->IsObstacle(), AchievementType::Sinker);
    EarnIf(obj->IsEnemyLion() && obj->additionalInfo_1 == 0, AchievementType::TRexBoss);
}

void AchievementManager::OnTaskChanged() {
    const TaskManager& tasks = TaskManager::I();
    for (std::size_t slot = 0; slot < tasks.taskType.size(); ++slot) {
        // A finished slot passes this test again on every later change; Grant ignores a trophy
        // that is already held.
        if (tasks.taskHaveAmount[slot] < tasks.taskAmount[slot]) continue;
        EarnIf(tasks.taskType[slot] == ToNumber(TaskType::restore_altar), AchievementType::Wizard);
        EarnIf(tasks.taskType[slot] == ToNumber(TaskType::remove_paint), AchievementType::Repeater);
    }
}

void AchievementManager::OnBoostUsed(BoostsManager::BoostType boost) {
    using enum BoostsManager::BoostType;
    EarnIf(boost == FreezeTime || boost == FreezeTimeBonused, AchievementType::TimeMasters);
    EarnIf(boost == MovementSpeed || boost == MovementSpeedBonused, AchievementType::Pupil);
    EarnIf(boost == WorkSpeed || boost == WorkSpeedBonused, AchievementType::Boatman);
}

void AchievementManager::OnGremlinChased() {
    EarnIf(true, AchievementType::MusicLover);
}

void AchievementManager::OnLevelWon() {
    constexpr int kMainLevels = Player::level_world4;
    const int level = Player::I().CurrentLevel();

    // Every level after the main ones must be perfect. The win must also be of one of those
    // levels, so replaying an early one does not bring this trophy.
    const bool isDeepPerfect =
        CountPerfectLevels(kMainLevels + 1, Player::MAX_LEVEL) == Player::MAX_LEVEL - kMainLevels;
    EarnIf(level > kMainLevels && isDeepPerfect, AchievementType::ManOfTheCentury);
    EarnIf(level == kGoldenShellLevel, AchievementType::ConnoisseurOfAntiques);

    const int perfectLevels = CountPerfectLevels(1, kMainLevels);
    // Each threshold is tested, not just the highest: 32 perfect levels give both Expert01 and
    // Expert02. The milestones work alike, so a later win in expert mode also brings the earlier
    // trophies that are still missing.
    for (const auto& [needed, cup] : kCups) EarnIf(perfectLevels >= needed, cup);
    for (const auto& [firstLevel, trophy] : kMilestones) EarnIf(level >= firstLevel, trophy);
}

void AchievementManager::EarnIf(bool isDone, AchievementType type) {
    if (isDone && Player::I().HighComplexity()) EarnAchievement(type);
}

void AchievementManager::EarnAchievement(AchievementType type) {
    if (!IsInThisEdition(type)) return;
    Grant(type);
    // Asked after the grant above, so that the trophy just earned counts. AllTrophies then follows
    // it in both lists.
    if (HoldsEveryOtherTrophy()) Grant(AchievementType::AllTrophies);
    Player::I().Save();
}

void AchievementManager::Grant(AchievementType type) {
    // Keeps a repeated deed from bringing the banner up again or adding a second icon to the
    // finish window.
    if (IsHeld(type)) return;
    Player::I().achievements()[ToNumber(type)] = 1;
    showList.push_back(type);
    earnedList.push_back(type);
}

}  // namespace hearthward
