/*
 * Runs the engine frame by frame and checks the order of component handlers, the moment at which
 * objects die, and the way scenes replace one another. Diarist components write their handlers
 * into one diary, so entries from different objects form a single sequence. TakeDiary empties it,
 * and a test that compares the whole list must first take the entries its own setup has caused. A
 * Ref turns false once its target is destroyed, which is how the tests observe destruction.
 */
#include "engine/assets/assets.h"
#include "engine/assets/page.h"
#include "engine/core/event.h"
#include "engine/core/per_engine.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "support/engine_test.h"
#include "test_atlas.h"

namespace hearthward {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Diary = std::vector<std::string>;

/// What has happened since the last look.
Diary TakeDiary() {
    // The diary belongs to the engine and not to the fixture, so a restart begins with an empty
    // one.
    return std::exchange(PerEngine<Diary>(), {});
}

/// Writes each of its handlers into the diary, under its object's name.
struct Diarist : Component {
    void Note(const std::string& what) { PerEngine<Diary>().push_back(Object().name + " " + what); }
    void Hear(int value) { Note("heard " + std::to_string(value)); }

    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnMessage(std::string_view message) override { Note(std::string(message)); }
};

using Lifecycle = EngineTest;

TEST_F(Lifecycle, ATemplateIsBuiltInactiveAndThenComesToLifeInOrder) {
    Instantiate({"a", [](SceneObject& object) {
                     object.Add<Diarist>();
                     object.AddChild("b").Add<Diarist>();
                     SceneObject& hidden = object.AddChild("c");
                     // Deactivated before its component is added, "c" never wakes and leaves no
                     // entry in this test.
                     hidden.SetActive(false);
                     hidden.Add<Diarist>();
                     EXPECT_THAT(TakeDiary(), IsEmpty());
                 }});
    // An object is awake and enabled before its child's turn comes, whereas below both starts come
    // before the first update.
    EXPECT_THAT(TakeDiary(), ElementsAre("a awake", "a enable", "b awake", "b enable"));

    RunFrames(2);
    EXPECT_THAT(TakeDiary(),
                ElementsAre("a start", "b start", "a update", "b update", "a update", "b update"));

    SceneObject& top = *FindObject("a");
    // The frame run while the object is inactive adds no update, and waking it again repeats the
    // enable but not the awake. The message reaches the object itself and not its child.
    top.SetActive(false);
    RunFrames();
    top.SetActive(true);
    top.SendMessage("hello");
    EXPECT_THAT(TakeDiary(), ElementsAre("a disable", "b disable", "a enable", "b enable", "a hello"));
}

TEST_F(Lifecycle, OnlyComponentsWithAnUpdateStayOnTheRound) {
    // Idler overrides nothing, so after a frame it must be absent from the list of updating
    // components, while Diarist is there once.
    struct Idler : Component {};
    SceneObject& object = CreateObject("a");
    const Component* idler = &object.Add<Idler>();
    const Component* diarist = &object.Add<Diarist>();
    RunFrames();
    EXPECT_EQ(std::ranges::count(GetWorld().UpdatingComponents(), idler), 0);
    EXPECT_EQ(std::ranges::count(GetWorld().UpdatingComponents(), diarist), 1);
}

TEST_F(Lifecycle, HandlesEmptyWhenDestructionTakesPlace) {
    const auto make = [](const char* name) {
        // The diarist sits on a child that shares its parent's name, so that destroying the parent
        // also tests the way down to the child.
        return Ref<Diarist>(CreateObject(name).AddChild(name).Add<Diarist>());
    };
    const Ref<Diarist> atOnce = make("now");
    const Ref<Diarist> deferred = make("deferred");
    const Ref<Diarist> delayed = make("delayed");
    const Ref<Diarist> alone = make("alone");
    // Drops the awake and enable entries of the setup.
    TakeDiary();

    // DestroyNow takes effect within the call. The others wait for the end of the frame or for
    // their delay, so their handles still hold just below. The last call destroys the component
    // alone and not its object.
    DestroyNow(*atOnce->Object().Parent());
    Destroy(*deferred->Object().Parent());
    Destroy(deferred->Object());
    Destroy(delayed->Object(), 0.5f);
    Destroy(*alone);
    EXPECT_THAT(TakeDiary(), ElementsAre("now disable", "now destroy"));
    EXPECT_TRUE(!atOnce && deferred && delayed && alone);

    RunFrames();
    EXPECT_TRUE(!deferred && delayed && !alone);
    // It was marked twice, once through its parent and once by itself, yet its OnDestroy must run
    // once.
    EXPECT_THAT(TakeDiary(), testing::Contains("deferred destroy").Times(1));
    RunSeconds(0.5f);
    EXPECT_FALSE(delayed);
}

TEST_F(Lifecycle, AHandlerMayDestroyItsOwnObjectAndItsParent) {
    struct Rash : Diarist {
        void Update() override {
            // The object is destroyed while its own Update is running. Note still reads the
            // object's name afterwards, so the memory has to last until the handler has returned.
            DestroyNow(Object());
            Note("survives the frame");
        }
        // Destroying the parent from here comes back to this object, which is already being
        // destroyed, and must not go round for ever. It also takes the sibling along.
        void OnDestroy() override { DestroyNow(*Object().Parent()); }
    };
    SceneObject& parent = CreateObject("parent");
    parent.AddChild("rash").Add<Rash>();
    const Ref<Diarist> sibling = parent.AddChild("sibling").Add<Diarist>();

    RunFrames(2);
    EXPECT_FALSE(sibling);
    EXPECT_THAT(TakeDiary(), testing::IsSupersetOf({"sibling destroy", "rash survives the frame"}));
}

TEST_F(Lifecycle, WhatIsAddedToADestroyedObjectGoesWithIt) {
    SceneObject& object = CreateObject("gone");
    DestroyNow(object);
    // The reference may still be used until the frame ends, but whatever is added through it is
    // dead at once, so both handles are empty without a frame being run.
    const Ref<Diarist> late = object.Add<Diarist>();
    const Ref<Diarist> later = object.AddChild("child").Add<Diarist>();
    EXPECT_FALSE(late || later);

    RunFrames();
    EXPECT_THAT(AllComponents(), IsEmpty());
}

TEST_F(Lifecycle, FindingSeesActiveObjectsInOrderOfCreation) {
    SceneObject& holder = CreateObject("holder");
    // A braced list is evaluated from left to right, so the objects are created in the order in
    // which they stand here.
    std::vector<SceneObject*> objects{&CreateObject("x"), &CreateObject("x"), &holder.AddChild("x")};
    for (SceneObject* object : objects) {
        object->tag = "marked";
        object->Add<Diarist>();
    }
    // The first "x" is now inactive, so the searches must pass over it and begin with the second.
    objects[0]->SetActive(false);

    EXPECT_EQ(FindObject("x"), objects[1]);
    EXPECT_THAT(FindTagged("marked"), ElementsAre(objects[1], objects[2]));
    EXPECT_THAT(FindAll<Diarist>(), ElementsAre(objects[1]->Get<Diarist>(), objects[2]->Get<Diarist>()));
}

TEST_F(Lifecycle, ANewParentLeavesAnObjectWhereItIs) {
    SceneObject& turned = CreateObject("turned");
    turned.localPosition = {100, 0, 5};
    turned.localRotation.z = 90;
    turned.localScale = {2, 2, 1};
    SceneObject& child = turned.AddChild("child", {10, 0, 1});
    // The offset (10, 0, 1) is doubled to (20, 0, 1), turned by 90 degrees to (0, 20, 1) and moved
    // by (100, 0, 5), which gives (100, 20, 6).
    EXPECT_LT(glm::distance(child.Position(), {100, 20, 6}), 1e-3f);

    // Without a parent the local position is the world position; going back under the parent must
    // undo the same sum.
    child.SetParent(nullptr);
    EXPECT_LT(glm::distance(child.localPosition, {100, 20, 6}), 1e-3f);
    child.SetParent(&turned);
    EXPECT_LT(glm::distance(child.localPosition, {10, 0, 1}), 1e-3f);
}

TEST_F(Lifecycle, AnEventCallsThoseWhoWereSubscribedWhenItBeganAndAreStillAlive) {
    Diarist& removed = CreateObject("removed").Add<Diarist>();
    Diarist& destroyed = CreateObject("destroyed").Add<Diarist>();
    Diarist& added = CreateObject("added").Add<Diarist>();
    Event<int> event;
    event.Add([&](int value) {
        // The changes below belong to the first raise. By the second, a frame has passed and the
        // destroyed object is gone, so its reference must not be used again.
        if (value > 1) return;
        event.Remove(Bind(&removed, &Diarist::Hear));
        event.Add(Bind(&added, &Diarist::Hear));
        DestroyNow(destroyed.Object());
        // Drops the entries of the setup and of the destruction, so that what follows comes from
        // the rest of this raise.
        TakeDiary();
    });
    event.Add(Bind(&removed, &Diarist::Hear));
    event.Add(Bind(&destroyed, &Diarist::Hear));

    event.Raise(1);
    RunFrames();
    // The frame adds starts and updates, so the list is searched and not compared whole. One
    // "heard" in all means that neither the destroyed nor the newly added diarist was called.
    EXPECT_THAT(TakeDiary(), testing::AllOf(testing::Contains("removed heard 1"),
                                            testing::Contains(testing::HasSubstr("heard")).Times(1)));
    event.Raise(2);
    EXPECT_THAT(TakeDiary(), ElementsAre("added heard 2"));

    // A fresh Bind of the same object and method equals the one subscribed, which is also what
    // lets Remove find it.
    EXPECT_TRUE(event.Contains(Bind(&added, &Diarist::Hear)));
    EXPECT_FALSE(event.Contains(Bind(&removed, &Diarist::Hear)));
}

TEST_F(Lifecycle, ASceneWaitsAtItsGateAndThenReplacesAllButWhatIsKept) {
    GetScenes().AddScene("next", {[](SceneObject& root) { root.AddChild("new").Add<Diarist>(); }});
    const Ref<SceneObject> old = CreateObject("old");
    const Ref<SceneObject> kept = old->AddChild("kept");
    // The object is a child of one that goes with the old scene, so keeping it must also save it
    // from its parent's end.
    KeepAcrossScenes(*kept);

    const auto load = GetScenes().LoadInBackground("next");
    RunFrames(5);
    // However many frames pass, the load stays at kReady and the old scene stays up until
    // activation is allowed.
    EXPECT_TRUE(old && !load->isDone);
    EXPECT_EQ(load->progress, SceneLoad::kReady);

    load->allowActivation = true;
    RunFrames();
    EXPECT_TRUE(!old && kept && load->isDone);
    EXPECT_EQ(GetScenes().ActiveScene(), "next");
    // The new scene wakes and starts within the activating frame, but its first update comes
    // later.
    EXPECT_THAT(TakeDiary(), ElementsAre("new awake", "new enable", "new start"));

    // An unknown name is logged and leaves the current scene in place.
    GetScenes().Load("nowhere");
    RunFrames();
    EXPECT_EQ(TakeLogged("nowhere"), 1);
    EXPECT_NE(FindObject("new"), nullptr);
}

/// In a window, a scene that is loaded at once still waits for its atlases, a page a frame, while the old one
/// shows: no frame has to decode them all.
struct DirectLoad : AtlasTest {
    DirectLoad() { platform->isVisible = true; }
};

TEST_F(DirectLoad, TheOldSceneShowsUntilTheNewOnesAtlasesAndPicturesAreIn) {
    SavePng(Image(4, 2, kBluePixel), info.dataFolder + "/sky.png");
    bool wereIn = false;
    GetScenes().AddScene("next", {[&](SceneObject& root) {
                                      root.AddChild("new");
                                      // Asked while the scene is being built, since pages that
                                      // came in later would be too late for its first picture.
                                      wereIn = GetAssets().FindSprite("red")->page->IsLoaded() &&
                                               GetAssets().FindSprite("blue")->page->IsLoaded() &&
                                               GetAssets().LoadPicture("sky.png")->page->IsLoaded();
                                  },
                                  {"red", "blue"},
                                  [] { return std::vector<std::string>{"sky.png"}; }});
    const Ref<SceneObject> old = CreateObject("old");

    GetScenes().Load("next");
    // One frame is too short for all the pages, so the old scene must still be there.
    RunFrames();
    EXPECT_TRUE(old);
    EXPECT_NE(GetScenes().ActiveScene(), "next");
    ASSERT_TRUE(RunUntilActive("next"));
    EXPECT_FALSE(old);
    EXPECT_TRUE(wereIn);
}

TEST_F(DirectLoad, TheAtlasesThatTheNewSceneDoesNotNameAreFreedAfterIt) {
    GetScenes().AddScene("both", {[](SceneObject&) {}, {"red", "blue"}});
    GetScenes().AddScene("red", {[](SceneObject&) {}, {"red"}});
    const auto isLoaded = [](const char* sprite) { return GetAssets().FindSprite(sprite)->page->IsLoaded(); };
    GetScenes().Load("both");
    ASSERT_TRUE(RunUntilActive("both"));

    GetScenes().Load("red");
    ASSERT_TRUE(RunUntilActive("red"));
    // The old atlas is still loaded when the new scene becomes active and goes within the next two
    // frames. The red one, which both scenes name, stays.
    EXPECT_TRUE(isLoaded("blue"));
    RunFrames(2);
    EXPECT_TRUE(isLoaded("red"));
    EXPECT_FALSE(isLoaded("blue"));
}

TEST_F(Lifecycle, ANewEngineForgetsTheLastGameAndRepeatsItsChance) {
    // This must be the first draw of the test, because it is compared with the first draw after
    // the restart.
    const int firstRoll = RandomInt(0, 1'000'000);
    const Ref<SceneObject> kept = CreateObject("kept");
    KeepAcrossScenes(*kept);
    PerEngine<Diary>().push_back("left over");
    RunFrames(3);

    // Being kept across scenes does not carry an object over to a new engine.
    Restart();
    EXPECT_FALSE(kept);
    EXPECT_THAT(TakeDiary(), IsEmpty());
    EXPECT_EQ(Time(), 0);
    EXPECT_EQ(RandomInt(0, 1'000'000), firstRoll);
}

TEST_F(Lifecycle, AStallCountsAsATenthOfASecondAndClosingEndsTheRun) {
    platform->frameSeconds = 3;
    // The quit is already waiting when Run begins, so one frame passes, and its 3 seconds count as
    // 0.1.
    platform->Inject(QuitEvent{});
    engine->Run();
    EXPECT_DOUBLE_EQ(Time(), 0.1);
}

}  // namespace
}  // namespace hearthward
