/*
 * Checks when routines and tweens take their steps within a frame and what ends them. The routines
 * of Actor append to its notes, and the tests compare that list after running a set number of
 * frames. A routine runs up to its first wait inside StartRoutine, so some notes are there before
 * any frame has passed.
 */
#include "engine/animation/tween.h"
#include "engine/core/time.h"
#include "engine/input/trigger.h"
#include "support/engine_test.h"

namespace hearthward {
namespace {

using testing::ElementsAre;

struct Actor : Component {
    template <class Wait>
    Routine NoteAfter(Wait wait, std::string note) {
        co_await wait;
        notes.push_back(note);
    }

    Routine Outer() {
        notes.emplace_back("began");
        co_await NoteAfter(Seconds{0.2f}, "inner");
        notes.emplace_back("outer");
    }

    Routine GoIndoors() {
        co_await NextFrame{};
        Object().SetActive(false);
        notes.emplace_back("indoors");
        co_await NextFrame{};
        notes.emplace_back("too far");
    }

    Routine Nothing() { co_return; }

    Routine DoNothingOften() {
        // The awaited routine finishes at once each time. If every return to the caller deepened
        // the stack, this many rounds would overflow it.
        for (int i = 0; i < 200'000; ++i) co_await Nothing();
        notes.emplace_back("done");
    }

    std::vector<std::string> notes;
};

struct Routines : EngineTest {
    // The base class is built before this member, so there is already an engine to create the
    // object in.
    Actor& actor = CreateObject("actor").Add<Actor>();
};

TEST_F(Routines, TheStepsOfAFrameComeInOrder) {
    struct Updater : Component {
        void Start() override { actor->notes.emplace_back("start"); }
        void Update() override { actor->notes.emplace_back("update"); }
        void OnDestroy() override { actor->notes.emplace_back("destroy"); }
        Ref<Actor> actor;
    };
    // One and a half fixed steps make exactly one physics step due in the frame.
    platform->frameSeconds = kFixedStep * 1.5;
    // The waits are started in another order than they come due, so the result shows the order of
    // the frame and not that of the calls.
    actor.StartRoutine(actor.NoteAfter(EndOfFrame{}, "end of frame"));
    TweenValue(actor, 0, 1, [&](float) { actor.notes.emplace_back("tween"); }, {});
    actor.StartRoutine(actor.NoteAfter(NextFrame{}, "due"));
    actor.StartRoutine(actor.NoteAfter(PhysicsStep{}, "physics"));

    SceneObject& other = CreateObject("other");
    other.Add<Updater>().actor = actor;
    other.Add<Trigger>(10).event_entered.Add([&] { actor.notes.emplace_back("contact"); });
    actor.Object().Add<Collider>(Circle{10});
    // The destruction waits for the end of the frame, so the object still starts, meets the
    // collider and updates first.
    Destroy(other);

    RunFrames();
    EXPECT_THAT(actor.notes, ElementsAre("start", "contact", "physics", "update", "due", "tween",
                                         "end of frame", "destroy"));
}

TEST_F(Routines, TheFirstStepRunsAtOnceAndAnAwaitedRoutineHandsBackInTheSameFrame) {
    const RoutineHandle handle = actor.StartRoutine(actor.Outer());
    // The wait of 0.2 seconds runs out in the twelfth frame, and the outer routine goes on in that
    // same frame.
    RunFrames(11);
    EXPECT_THAT(actor.notes, ElementsAre("began"));
    RunFrames();
    EXPECT_THAT(actor.notes, ElementsAre("began", "inner", "outer"));
    EXPECT_FALSE(handle.IsRunning());

    actor.StartRoutine(actor.DoNothingOften());
    EXPECT_EQ(actor.notes.back(), "done");
}

TEST_F(Routines, EveryWayOfEndingOneEndsWhatItAwaitsToo) {
    const std::vector<std::function<void(Actor&, RoutineHandle)>> endings{
        [](Actor&, const RoutineHandle& handle) { handle.Stop(); },
        [](Actor& owner, auto) { owner.StopAllRoutines(); },
        [](Actor& owner, auto) {
            // Deactivating the parent is enough to end the routine, and activating it again does
            // not bring it back.
            owner.Object().Parent()->SetActive(false);
            owner.Object().Parent()->SetActive(true);
        },
        [](Actor& owner, auto) { DestroyNow(owner.Object()); },
    };
    for (const auto& end : endings) {
        const Ref<Actor> owner = CreateObject("parent").AddChild("owner").Add<Actor>();
        // The routine writes to the notes of actor but is run by owner, so it is the owner's end
        // that stops it, and the notes can still be read afterwards.
        const RoutineHandle handle = owner->StartRoutine(actor.Outer());
        end(*owner, handle);
        EXPECT_FALSE(handle.IsRunning());
        // Well past the 0.2 seconds of the inner wait, so an inner routine left running would show
        // itself.
        RunSeconds(1);
        EXPECT_THAT(std::exchange(actor.notes, {}), ElementsAre("began"));
    }
}

TEST_F(Routines, OneThatDeactivatesItsOwnObjectRunsOnToItsNextWait) {
    actor.StartRoutine(actor.GoIndoors());
    RunFrames(3);
    // The object is inactive by now, so this routine does not even note that it began. Activating
    // the object afterwards revives neither routine.
    actor.StartRoutine(actor.Outer());
    actor.Object().SetActive(true);
    RunFrames(3);
    EXPECT_THAT(actor.notes, ElementsAre("indoors"));
}

TEST_F(Routines, ATweenEndsExactlyOnItsTargetUnlessThatIsDestroyed) {
    SceneObject& moved = CreateObject("moved");
    SceneObject& doomed = CreateObject("doomed");
    TweenMove(actor, moved, {100, 0, 0}, {.duration = 1, .ease = Ease::OutQuint, .onComplete = [&] {
                                              actor.notes.emplace_back("moved");
                                          }});
    TweenScale(actor, doomed, {}, {.duration = 1, .onComplete = [&] { actor.notes.emplace_back("shrunk"); }});
    actor.Invoke([&] { Destroy(doomed); }, 0.3f);

    RunSeconds(0.5f);
    // At half time the easing gives 1 - 0.5^5 = 0.969 of the way, or 96.9 of 100.
    EXPECT_NEAR(moved.localPosition.x, 96.9, 0.1);
    RunSeconds(0.6f);
    // After 1.1 seconds the value is compared exactly: the tween must land on its target and not
    // merely near it. The other tween lost its object at 0.3 seconds, so its onComplete never
    // runs.
    EXPECT_EQ(moved.localPosition.x, 100);
    EXPECT_THAT(actor.notes, ElementsAre("moved"));
}

}  // namespace
}  // namespace hearthward
