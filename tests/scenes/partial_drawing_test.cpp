#include <numeric>
#include <vector>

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

/// The share of the screen that the last frame drew again.
float ShareDrawn(glm::ivec2 screen) {
    const std::optional<ScreenParts> tiles = TilesUnder(GetRenderer().DrawnAreas(), screen);
    if (!tiles) return 1;
    float drawn = 0;
    for (const ScreenParts::Band& band : tiles->bands) {
        for (const auto& [start, stop] : band.runs)
            drawn += static_cast<float>((stop - start) * (band.bottom - band.top)) / (screen.x * screen.y);
    }
    return drawn;
}

class PartialDrawing : public EngineTest {
protected:
    /// A player with the tutorials off, and a screen of that size.
    void Prepare(glm::ivec2 screen) {
        platform->GetGraphics().SetScreenSize(screen);
        RegisterScenes({});
        Player::I().AddPlayer("Tester");
        Player::I().SetTutorialEnabled(false);
    }

    /// The share of the screen that each of so many frames draws again, after one to begin from.
    std::vector<float> SharesDrawn(glm::ivec2 screen, int frames) {
        GetRenderer().DrawFrame();
        std::vector<float> shares;
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames(1);
            GetRenderer().DrawFrame();
            shares.push_back(ShareDrawn(screen));
        }
        return shares;
    }
};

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
    // Begun, so that the world moves: while the start window is open it stands still.
    Player::I().SetCurrentLevel(kLevel);
    GetScenes().Load("Game_temp");
    ASSERT_TRUE(LevelPlayer::Begin(pointer));
    EXPECT_EQ(RunMonkeyInLevel(pointer, kLevel, 40, 2), std::nullopt);
    EXPECT_EQ(framesWrong, 0) << "of " << frames;
    EXPECT_GT(framesInPart, frames / 4) << "of " << frames;
}

// While the pause window is open the world stands still, its river, smoke, mist, birds and signs with it, and
// nothing is drawn again; after Continue it goes on.
TEST_F(PartialDrawing, APausedLevelStandsStillAndGoesOnAfter) {
    constexpr glm::ivec2 kScreen{400, 250};
    Prepare(kScreen);
    Pointer pointer(*engine, *platform);

    // Water and chimneys; a bird and the signs over buildings; the mist.
    for (const int level : {1, 20, 35}) {
        SCOPED_TRACE(level);
        Player::I().SetCurrentLevel(level);
        GetScenes().Load("Game_temp");
        ASSERT_TRUE(LevelPlayer::Begin(pointer));
        ASSERT_TRUE(pointer.PressButton("PauseButton"));
        pointer.Wait(2);
        EXPECT_EQ(std::ranges::max(SharesDrawn(kScreen, 60)), 0);

        ASSERT_TRUE(pointer.PressButton("ContinueButton"));
        pointer.Wait(2);
        EXPECT_GT(std::ranges::min(SharesDrawn(kScreen, 10)), 0);
    }
}

// In play, with nobody at work, the river's ripples drift: they are drawn again where there is water, and
// only once they have moved by a whole pixel.
TEST_F(PartialDrawing, ALevelLeftAloneRedrawsLittleOfItsRiver) {
    constexpr glm::ivec2 kScreen{1280, 800};
    Prepare(kScreen);
    Player::I().SetCurrentLevel(1);
    GetScenes().Load("Game_temp");
    Pointer pointer(*engine, *platform);
    ASSERT_TRUE(LevelPlayer::Begin(pointer));
    pointer.Wait(5);
    const std::vector<float> shares = SharesDrawn(kScreen, 120);
    EXPECT_LT(std::accumulate(shares.begin(), shares.end(), 0.0f) / static_cast<float>(shares.size()), 0.05f);
}

}  // namespace
}  // namespace hearthward
