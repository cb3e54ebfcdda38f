/*
 * Holds the decoding threads behind a gate, so that a test can change scenes, ask for a page again
 * or quit while pages are still being decoded. The tests load a scene, run frames with the gate
 * shut, open it, and then check which pages are loaded and how often each file was asked for.
 */
#include "engine/assets/assets.h"
#include "engine/assets/page.h"
#include "engine/scene/scene_loader.h"
#include "support/decoder_gate.h"
#include "support/engine_test.h"
#include "test_atlas.h"

namespace hearthward {
namespace {

using namespace std::string_literals;

/// In a window, with the decoding threads held back until the test lets them through.
struct HeldBackDecoding : AtlasTest {
    HeldBackDecoding() { platform->isVisible = true; }

    // Follows the found sprite straight to its page, so the name must be one that the atlas has.
    static bool IsLoaded(const char* sprite) { return GetAssets().FindSprite(sprite)->page->IsLoaded(); }

    const std::shared_ptr<DecoderGate> gate = DecoderGate::Install(false);
};

TEST_F(HeldBackDecoding, ASceneLeftWhileItsPagesDecodeGivesWayAtOnceAndHandsOnWhatTheNextWants) {
    GetScenes().AddScene("both", {[](SceneObject&) {}, {"red", "blue"}});
    GetScenes().AddScene("blue", {[](SceneObject&) {}, {"blue"}});
    GetScenes().Load("both");
    RunFrames();
    GetScenes().Load("blue");
    RunFrames(3);
    // The gate is still shut, so the pages of neither scene can be ready.
    EXPECT_NE(GetScenes().ActiveScene(), "blue");

    gate->Open();
    ASSERT_TRUE(RunUntilActive("blue"));
    RunFrames(2);
    EXPECT_TRUE(IsLoaded("blue"));
    EXPECT_FALSE(IsLoaded("red"));
    // Both scenes want this page, yet it is decoded once: the second takes over what the first had
    // begun.
    EXPECT_EQ(gate->Asked("blue.png"), 1);
    EXPECT_FALSE(gate->WasForced());
}

TEST_F(HeldBackDecoding, APageAskedForWhileItDecodesOrAfterItFailedIsReadAndReportedOnce) {
    // A header that claims far more pixels than any picture may have, for a picture and an atlas page.
    const std::string liar = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x75\x30\0\0\x75\x30\x08\x06\0\0\0\0\0\0\0"s;
    WriteData("sky.png", liar);
    WriteData("Atlases/red.png", liar);
    // Asks for the bad picture in both ways, in the list to load ahead and again while the scene
    // is built.
    const SceneDefinition sky{[](SceneObject&) { EXPECT_EQ(GetAssets().LoadPicture("sky.png"), nullptr); },
                              {"red"},
                              [] { return std::vector<std::string>{"sky.png"}; }};
    GetScenes().AddScene("sky", sky);
    // A second scene with the same needs asks for both files after they have failed.
    GetScenes().AddScene("sky again", sky);
    GetScenes().Load("sky");
    RunFrames();
    gate->Open();
    // These two calls come before the scene is active, so they meet files that its loading has
    // already asked for.
    EXPECT_EQ(GetAssets().LoadPicture("sky.png"), nullptr);
    EXPECT_EQ(GetAssets().FindSprite("red")->page->Load(platform->GetGraphics()), nullptr);
    ASSERT_TRUE(RunUntilActive("sky"));
    GetScenes().Load("sky again");
    ASSERT_TRUE(RunUntilActive("sky again"));

    for (const std::string file : {"sky.png", "red.png"}) {
        EXPECT_EQ(gate->Asked(file), 1) << file;
        // Both sides in the header are 0x7530, which is 30000. TakeLogged removes the lines it
        // counts, so the wider search after it sees only what is left.
        EXPECT_EQ(TakeLogged(file + ": it claims 30000 x 30000 pixels"), 1) << file;
        EXPECT_EQ(TakeLogged(file), 0) << file;  // One line says it all.
    }
}

TEST_F(HeldBackDecoding, TheGameEndsWithoutWaitingForThePagesThatDecode) {
    GetScenes().AddScene("both", {[](SceneObject&) {}, {"red", "blue"}});
    GetScenes().Load("both");
    RunFrames();
    platform->Inject(QuitEvent{});
    engine->Run();
    // Has to come before the gate opens, or the test would not show that the engine can go while
    // pages are held back.
    engine.reset();
    gate->Open();
    EXPECT_FALSE(gate->WasForced());
}

}  // namespace
}  // namespace hearthward
