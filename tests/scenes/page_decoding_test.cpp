/*
 * Changes scenes over the game's shipped pictures while a gate counts the requests to decode and
 * can hold them back. One test checks that pictures shared by two scenes are asked for once, the
 * other that a quit does not wait for decoding. The fixture makes the platform visible and
 * installs the gate before a test loads its first scene.
 */
#include "data/player.h"
#include "engine/assets/assets.h"
#include "engine/assets/page.h"
#include "engine/core/time.h"
#include "engine/scene/scene_loader.h"
#include "frontend/loader/loader.h"
#include "scenes/game.h"
#include "support/decoder_gate.h"
#include "support/engine_test.h"

namespace hearthward {
namespace {

/// The decoding threads in a window, with the game's own pages of up to 2048 pixels on a side.
struct ShippedPages : EngineTest {
    ShippedPages() { platform->isVisible = true; }

    static bool IsLoaded(const char* sprite) { return GetAssets().FindSprite(sprite)->page->IsLoaded(); }

    const std::shared_ptr<DecoderGate> gate = DecoderGate::Install(true);
};

TEST_F(ShippedPages, ASceneLeftEarlyHandsOnThePagesThatTheNextWantsAndAPageThatFailsIsReportedOnce) {
    // The first four letters of a WebP header with nothing behind them: the file is there, but
    // decoding it must fail.
    WriteData("Atlases/trophies.0.webp", "RIFF");
    GetScenes().AddScene(
        "menu", {[](SceneObject&) {},
                 {"interface", "menu", "trophies"},
                 [] {
                     return std::vector<std::string>{"Pictures/menu_sky.webp", "Pictures/menu_land.webp"};
                 }});
    GetScenes().AddScene(
        "loading", {[](SceneObject&) {},
                    {"interface", "trophies"},
                    [] {
                        return std::vector<std::string>{"Pictures/menu_sky.webp", "Pictures/loading.webp"};
                    }});
    GetScenes().Load("menu");
    RunFrames();
    // Asked for without waiting for the first scene's pictures, so that its requests may still be
    // under way when the second scene takes over.
    GetScenes().Load("loading");
    ASSERT_TRUE(RunUntilActive("loading"));
    RunFrames(3);

    // The first three are wanted by both scenes. One request for each shows that the second scene
    // took over what the first had begun, and that the broken page was not tried again.
    for (const char* file : {"menu_sky.webp", "interface.0.webp", "trophies.0.webp", "loading.webp"})
        EXPECT_EQ(gate->Asked(file), 1) << file;
    EXPECT_TRUE(IsLoaded("amount_glow"));
    EXPECT_FALSE(IsLoaded("menu_cloud_1"));
    EXPECT_EQ(TakeLogged("Cannot load the picture " + info.dataFolder + "/Atlases/trophies.0.webp"), 1);
}

TEST_F(ShippedPages, AQuitWhileALevelLoadsEndsTheGameInAFrameWithoutWaitingForItsPages) {
    RegisterScenes({});
    Player::I().AddPlayer("Tester");
    Player::I().SetCurrentLevel(1);
    GoToScene("Game_temp");
    ASSERT_TRUE(RunUntilActive("Loader"));
    gate->Close();
    // Without this wait the quit could come before a decoder is held, and the test would pass with
    // nothing to wait for.
    ASSERT_TRUE(RunUntil([&] { return gate->Held() > 0; }, 5));

    const double before = Time();
    platform->Inject(QuitEvent{});
    engine->Run();
    EXPECT_NEAR(Time() - before, platform->frameSeconds, 1e-6);  // One frame.
    // The engine is torn down while the gate is still closed; opening it earlier would hide a
    // shutdown that waits for the decoders.
    engine.reset();
    gate->Open();
    EXPECT_FALSE(gate->WasForced());
}

}  // namespace
}  // namespace hearthward
