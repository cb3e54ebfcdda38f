#pragma once

#include <string_view>
#include <vector>

#include "data/level_description.h"
#include "data/resources_amount.h"
#include "data/task_type.h"
#include "objects/base_object.h"
#include "support/engine_test.h"

namespace hearthward {

/// Plays a small level in the real level scene:
///
///     Road(3);                                        // Nodes 0, 1 and 2, from left to right.
///     Put(ObjectType::Obj_House01, 0);
///     const int rock = Put(ObjectType::Obst_Stone01, 2);
///     level.start_condition.food = 10;
///     Play();
///     Tap(rock);
///     ASSERT_TRUE(RunUntilIdle());
///     EXPECT_GT(Wallet().stone, 0);
class LevelTest : public EngineTest {
protected:
    /// Adds a row of that many joined nodes, and returns the first one's id. Ids count up from 0.
    int Road(int nodes, Vec2 from = {-800, 0}, Vec2 step = {320, 0});

    /// Adds a node that is joined to these, and returns its id.
    int Node(Vec2 position, const std::vector<int>& joinedTo = {});
    void Join(int firstNode, int secondNode);

    /// Adds an object at a node, and returns its id. Its record is `level.objects.back()`.
    int Put(ObjectType type, int node, int info1 = 0, int info2 = 0, int info3 = 0);

    /// Adds a gremlin, a claw or (of kind `Obj_None`) the chest. Its record is `level.enemies.back()`.
    int PutEnemy(ObjectType type, const std::vector<int>& nodes, int delay = 0);

    /// A level that is given no task gets one that is never done.
    void AddTask(TaskType task, int amount);

    /// Sets that much of each of the four goods to begin with.
    void StartWith(int goods);

    /// Writes `level` as the file of `levelNumber` and plays it, up to where game time runs. Tutorials are
    /// off unless `tutorials` is set. It can be called again, as a restart.
    void Play();

    /// The same for the file that is there already.
    void PlayLevelFile(int number);

    /// Loads the scene and stops while it is still fading in.
    void Load();

    /// Clicks through the start window and the start message.
    void Begin();

    /// Waits until the button of that name can be pressed, and clicks it.
    void Press(std::string_view buttonName);

    void WriteLevel();

    /// Null when no object has the id (any more), or when it is no `T`.
    template <class T = BaseObject>
    static T* Object(int id) {
        return dynamic_cast<T*>(FindById(id));
    }

    /// Clicks a spot at which the object is not covered; the test fails if there is none.
    void Tap(int id);
    void Tap(const BaseObject& object);

    /// Until no action is open and every unit is at home.
    [[nodiscard]] bool RunUntilIdle(float seconds = 120);

    /// A tap and `RunUntilIdle`. False, too, when the tap opened no action.
    [[nodiscard]] bool Work(int id);

    static ResourcesAmount& Wallet();
    static int OpenActions();
    static bool IsBlocked(int node);

    LDLevel level;
    int levelNumber = 9;
    bool tutorials = false;

private:
    static BaseObject* FindById(int id);

    int nextId = 1;
};

}  // namespace hearthward
