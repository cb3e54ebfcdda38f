#pragma once

#include <deque>
#include <vector>

#include "data/achievement_type.h"
#include "framework/singleton.h"
#include "simulation/boosts_manager.h"

namespace hearthward {

class BaseObject;
class GameAchievementPanel;

/// Watches a level in expert mode for deeds that earn a trophy, stores each in the profile, and shows them on
/// the banner one after another.
class AchievementManager final : public zvLocalSingletonBehaviour<AchievementManager> {
public:
    void EarnAchievement(AchievementType type);

    /// What this level has brought so far, in order.
    const std::vector<AchievementType>& EarnedList() const { return earnedList; }

    Ref<GameAchievementPanel> panel;

private:
    void DoAwake() override;
    void Update() override;

    void OnObjectCreated(BaseObject* obj);
    void OnObjectDestroyed(BaseObject* obj);
    void OnTaskChanged();
    void OnBoostUsed(BoostsManager::BoostType boost);
    void OnGremlinChased();
    void OnLevelWon();

    /// Earns the trophy when the deed has been done, in expert mode.
    void EarnIf(bool isDone, AchievementType type);
    void Grant(AchievementType type);

    std::deque<AchievementType> showList;
    std::vector<AchievementType> earnedList;
};

}  // namespace hearthward
