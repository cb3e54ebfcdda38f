/*
 * Checks how managers that are made on demand are created, found and ended, for a kind that lives
 * with its scene and a kind that lives with the app. Counted handlers add to one shared tally,
 * while mark tells one instance from another: a new one starts at 0. Caller lets a test ask for a
 * manager from inside another object's set-up or end.
 */
#include "framework/singleton.h"

#include "engine/scene/scene_loader.h"
#include "support/engine_test.h"

namespace hearthward {
namespace {

struct Tally {
    int awakes = 0;
    int starts = 0;
    int destroys = 0;
};

// Not a PerEngine value, since the end of the engine is among the things counted.
Tally tally;

template <class Base>
struct Counted : Base {
    void DoAwake() override { ++tally.awakes; }
    void Start() override { ++tally.starts; }
    void DoDestroy() override { ++tally.destroys; }

    int mark = 0;
};

struct Foreman final : Counted<zvLocalSingletonBehaviour<Foreman>> {};
struct Almanac final : Counted<zvGlobalSingletonBehaviour<Almanac>> {};

/// Runs something of the test's from its handlers.
struct Caller final : Component {
    void Awake() override { onAwake(); }
    void OnDestroy() override { onDestroy(); }

    Callback<> onAwake;
    Callback<> onDestroy;
};

class SingletonTest : public EngineTest {
protected:
    // The tally outlives each test, so it is cleared before the next one counts.
    SingletonTest() { tally = {}; }

    void ChangeScene(std::function<void(SceneObject&)> build = [](SceneObject&) {}) {
        GetScenes().AddScene("next", {std::move(build), {}});
        GetScenes().Load("next");
        RunFrames(2);
    }
};

TEST_F(SingletonTest, AMissingManagerIsMadeOnceAndEndsWithItsScene) {
    EXPECT_FALSE(Foreman::Inited());
    Foreman::I().mark = 1;
    EXPECT_EQ(Foreman::I().Object().name, "Foreman");
    EXPECT_EQ(tally.awakes, 1);

    ChangeScene();
    EXPECT_FALSE(Foreman::Inited());
    EXPECT_EQ(tally.destroys, 1);
    EXPECT_EQ(Foreman::I().mark, 0);
}

TEST_F(SingletonTest, WhoeverAsksBeforeAPlacedManagerIsSetUpGetsThatOne) {
    int markSeen = 0;
    ChangeScene([&](SceneObject& root) {
        // The product is 7 only if the placed manager is found and has already woken once; a
        // freshly made one would give 0.
        root.AddChild("Early").Add<Caller>().onAwake = [&] { markSeen = Foreman::I().mark * tally.awakes; };
        root.AddChild("Placed").Add<Foreman>().mark = 7;
    });
    EXPECT_EQ(markSeen, 7);
    EXPECT_EQ(tally.awakes, 1);
}

TEST_F(SingletonTest, AnAppWideManagerOutlivesItsParentAndALaterCopyNeverRuns) {
    ChangeScene([](SceneObject& root) { root.AddChild("Parent").AddChild("First").Add<Almanac>().mark = 1; });
    Ref<SceneObject> copy;
    ChangeScene([&](SceneObject& root) {
        copy = root.AddChild("Copy");
        copy->Add<Almanac>();
    });

    // The copy's whole object is gone, and since its handlers never ran the tally still counts one
    // manager.
    EXPECT_FALSE(copy);
    EXPECT_EQ(Almanac::I().mark, 1);
    EXPECT_EQ(tally.awakes, 1);
    EXPECT_EQ(tally.starts, 1);
    EXPECT_EQ(tally.destroys, 0);
}

TEST_F(SingletonTest, NoSecondAppWideManagerIsMadeWhileTheGameEnds) {
    Almanac::I().mark = 1;
    int markSeen = 0;
    SceneObject& last = CreateObject("Last");
    KeepAcrossScenes(last);
    // Runs while Restart ends the engine, when asking must still give the old manager with its
    // mark of 1.
    last.Add<Caller>().onDestroy = [&] { markSeen = Almanac::I().mark; };

    Restart();
    EXPECT_EQ(markSeen, 1);
    EXPECT_EQ(tally.destroys, 1);
    EXPECT_FALSE(Almanac::Inited());
}

}  // namespace
}  // namespace hearthward
