#pragma once

#include "engine/drawing/view.h"
#include "engine/input/collider.h"
#include "engine/input/tap_item.h"
#include "engine/scene/scene.h"
#include "level_ui/game_gui_manager.h"
#include "objects/base_object.h"
#include "playtest/level_player.h"
#include "support/level_test.h"

namespace hearthward {

/// A small level in which a test makes a tutorial of its own: a house, with a road to each thing.
class TutorialTest : public LevelTest {
protected:
    TutorialTest() { house = Put(ObjectType::Obj_House01, Node({-800, -400})); }

    /// Puts a thing at the end of a road of its own, or behind the one put before it.
    int Thing(ObjectType type, int info1 = 0, int info2 = 0) { return Put(type, NextNode(0), info1, info2); }
    int ThingBehind(ObjectType type) { return Put(type, NextNode(nodes)); }
    int Pile() { return Thing(ObjectType::Res_Food); }

    /// Loads the level and presses its start windows away.
    void Begin() {
        WriteLevel();
        Load();
        ASSERT_TRUE(LevelPlayer::Begin(pointer));
    }

    /// A tutorial with empty steps, started but not launched.
    template <class T>
    T& Make(int steps = 8) {
        return Make<T>([steps](SceneObject& root) {
            root.Add<T>();
            for (int i = 0; i < steps; ++i) root.AddChild("Step");
        });
    }

    template <class T>
    T& Make(std::function<void(SceneObject&)> build) {
        T& tutorial =
            *Instantiate({"Tutorial", std::move(build)}, nullptr, Vec3(0, 0, 950)).template Get<T>();
        RunFrames(2);
        return tutorial;
    }

    template <class T, class... Args>
    T& Launch(Args... args) {
        T& tutorial = Make<T>(args...);
        tutorial.Launch();
        RunFrames(2);
        return tutorial;
    }

    /// Lays a bare hint button over the object, and clicks it.
    template <class T, class Handler>
    TapItem& Hint(T& tutorial, Handler handler, int id) {
        const Vec2 place = ScreenPosition(Object(id)->Object());
        SceneObject& hint = CreateObject("Hint");
        hint.localPosition = {LayerToScreen(Layer::Interface).Inverse()(place), 940};
        hint.Add<Collider>(Circle{50});
        TapItem& item = hint.Add<TapItem>();
        item.event_click.Add(Bind(&tutorial, handler));
        Click(place);
        return item;
    }

    /// Until the crew is home and a step change that this began has ended.
    void Settle() {
        EXPECT_TRUE(RunUntilIdle());
        RunSeconds(kStepChange);
    }

    static bool IsInputBlocked() { return GameGUIManager::I().uiBlocker->IsActive(); }

    static constexpr float kStepChange = 0.35f;

    Pointer pointer{*engine, *platform};
    int house = 0;

private:
    int NextNode(int from) {
        const int column = nodes % 5;
        const int row = nodes++ / 5;
        return Node({-500 + 320 * column, -350 + 320 * row}, {from});
    }

    int nodes = 0;
};

}  // namespace hearthward
