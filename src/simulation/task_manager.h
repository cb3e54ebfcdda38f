#pragma once

#include <array>
#include <map>
#include <vector>

#include "data/level_description.h"
#include "data/resource_type.h"
#include "engine/core/event.h"
#include "framework/singleton.h"

namespace hearthward {

class BaseObject;

/// Counts the progress of a level's tasks, tells when all are done, and keeps the level's star time limits.
class TaskManager final : public zvLocalSingletonBehaviour<TaskManager> {
public:
    static constexpr int maxNumTasks = 4;

    void LoadData(const LDStartCondition& start_condition, const LDEndCondition& end_condition,
                  const std::vector<LDTask>& level_tasks);
    void ClearAll();

    void Handleevent_resourcesAmountChanged();
    void Handleevent_afterObjectCreated(BaseObject* obj);
    void Handleevent_beforeObjectDestroyed(BaseObject* obj);

    /// Each enemy id counts once.
    void Handleevent_afterEnemyKilled(BaseObject* obj, int id);

    /// Raises tasks-completed every time that it finds them so.
    bool CheckIfTasksCompleted();

    /// Whether the object has stages left after the one that is being finished.
    static bool Check(const BaseObject* obj);

    void Edt_ForceWin();

    // By slot: the `TaskType` number (0 for no task), the amount needed and the progress. The tasks panel
    // zeroes the amount of a solved task, so that it stays solved.
    std::array<int, maxNumTasks> taskType{};
    std::array<int, maxNumTasks> taskAmount{};
    std::array<int, maxNumTasks> taskHaveAmount{};

    // The seconds within which three, two and one star are earned.
    int endConditionAmount03 = 0;
    int endConditionAmount02 = 0;
    int endConditionAmount01 = 0;
    int endConditionAmountTotal = 0;

    Event<> event_tasksCompleted;
    Event<> event_taskChanged;

private:
    void AddToDictionaries(std::size_t slot);
    void Count(ObjectType kind);
    void CheckSoon();

    std::map<std::size_t, ResourceType> resourcesIndexes;
    std::map<std::size_t, ObjectType> objectsIndexes;
    std::vector<int> savedIndexes;
};

/// The kind of object that a task counts; `Obj_None` for a task that counts none.
ObjectType CountedKind(int taskType);

/// The families of objects in which the running level marks some for its tasks. In such a family only the
/// marked ones count.
namespace ZqTaskManager {

void AddToList(ObjectType objType, int additionalInfo);
ObjectType GetType(ObjectType objType, int additionalInfo);
bool IsHaveObjectSpecialTask(ObjectType objType, int additionalInfo);
void Clear();

}  // namespace ZqTaskManager
}  // namespace hearthward
