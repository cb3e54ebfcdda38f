#include "data/player.h"
#include "engine/drawing/damage.h"
#include "engine/drawing/renderer.h"
#include "engine/scene/scene_loader.h"
#include "playtest/level_player.h"
#include "playtest/monkey.h"
#include "scenes/game.h"
#include "support/engine_test.h"

namespace hearthward {
namespace {

using PartialDrawing = EngineTest;

// The last level is dark and has the most walkers, and the monkey opens its windows and sets its crew and
// effects going. Each frame is drawn as a window draws it, over the last picture as far as it changed, and
// then whole: the two must be the same, pixel for pixel.
TEST_F(PartialDrawing, GivesTheSamePictureAsDrawingTheWhole) {
    constexpr int kLevel = 60;
    platform->GetGraphics().SetScreenSize({400, 250});
    RegisterScenes({});
    Player::I().AddPlayer("Tester");

    int frames = 0;
    int framesInPart = 0;
    int framesWrong = 0;
    Pointer pointer(*engine, *platform);
    pointer.onFrame = [&] {
        if (GetScenes().ActiveScene() != "Game_temp") return;
        Renderer& renderer = GetRenderer();
        renderer.DrawFrame();
        const Image drawn = platform->GetGraphics().ReadPixels();
        const std::span<const Rect> areas = renderer.DrawnAreas();
        framesInPart += !areas.empty() && areas[0].Size() != Vec2(400, 250);
        if (drawn.pixels != renderer.Capture().pixels && framesWrong++ == 0)
            ADD_FAILURE() << "frame " << frames;
        ++frames;
    };
    EXPECT_EQ(RunMonkeyInLevel(pointer, kLevel, 40, 2), std::nullopt);
    EXPECT_EQ(framesWrong, 0) << "of " << frames;
    EXPECT_GT(framesInPart, frames / 4) << "of " << frames;
}

TEST_F(PartialDrawing, APausedLevelRedrawsOnlyTheLittleThatStillMoves) {
    constexpr glm::ivec2 kScreen{400, 250};
    constexpr float kMostShare = 0.25f;  // Only the river and the chimneys' smoke still move.
    platform->GetGraphics().SetScreenSize(kScreen);
    RegisterScenes({});
    Player::I().AddPlayer("Tester");
    Player::I().SetCurrentLevel(1);
    GetScenes().Load("Game_temp");
    Pointer pointer(*engine, *platform);
    ASSERT_TRUE(LevelPlayer::Begin(pointer));
    ASSERT_TRUE(pointer.PressButton("PauseButton"));
    pointer.Wait(2);
    GetRenderer().DrawFrame();

    float mostDrawn = 0;
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames(1);
        GetRenderer().DrawFrame();
        const std::optional<ScreenParts> tiles = TilesUnder(GetRenderer().DrawnAreas(), kScreen);
        float drawn = tiles ? 0 : 1;
        for (const ScreenParts::Band& band : tiles ? tiles->bands : std::vector<ScreenParts::Band>{}) {
            for (const auto& [start, stop] : band.runs)
                drawn +=
                    static_cast<float>((stop - start) * (band.bottom - band.top)) / (kScreen.x * kScreen.y);
        }
        mostDrawn = std::max(mostDrawn, drawn);
    }
    EXPECT_LT(mostDrawn, kMostShare);
}

}  // namespace
}  // namespace hearthward
