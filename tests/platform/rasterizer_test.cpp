/*
 * Draws with the software renderer and compares the results pixel by pixel. The first test fills
 * triangles directly; the others draw DrawLayers through SoftwareGraphics, and since the same seed
 * gives the same layers, two ways of drawing can be held against each other exactly. No picture is
 * kept on disk: what is expected is another drawing of the same layers, by one thread, in the
 * other colour order or over the whole screen. Each drawing starts with Begin, and BeginParts may
 * follow to draw some parts anew.
 */
#include "platform/software/rasterizer.h"

#include "platform/software/software_graphics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace hearthward {
namespace {

constexpr Rgba kUntinted{255, 255, 255, 255};

// Four triangles share a hub inside the target, and their rim lies wholly outside it, so together
// they cover it. Adding makes mistakes visible: a pixel that was missed stays at 0, and one
// touched twice on a shared edge has 200, 80, 20 instead of 100, 40, 10.
TEST(Rasterizer, AFanOfTrianglesTouchesEveryPixelOnceWhereverItsHubAndTexturePlacesLie) {
    constexpr Rgba kPaint{100, 40, 10, 255};
    constexpr std::array<glm::vec2, 4> kRim{{{-7.3f, -5}, {5000, -900}, {44.5f, 30.5f}, {-3, 70}}};
    Bitmap texture({3, 2});
    // With one colour in all six texels, the result does not depend on the random texture places,
    // which run from -2 to 3 and so beyond the texture's edges.
    std::fill_n(texture.Row(0), 6, kPaint);

    std::mt19937 random(1);
    const auto anywhere = [&](float low, float high) {
        std::uniform_real_distribution<float> spread(low, high);
        return glm::vec2{spread(random), spread(random)};
    };
    for (int round = 0; round < 200; ++round) {
        Bitmap target({31, 21});
        const Vertex hub{anywhere(0, 20), kUntinted, anywhere(-2, 3)};
        for (std::size_t i = 0; i < kRim.size(); ++i) {
            const Vertex from{kRim[i], kUntinted, anywhere(-2, 3)};
            // The remainder closes the ring: after the fourth point comes the first.
            const Vertex to{kRim[(i + 1) % kRim.size()], kUntinted, anywhere(-2, 3)};
            FillTriangle(target, texture, BlendMode::Additive, {hub, from, to});
        }
        // Row(21) is one past the last row and serves as the end of the range. The expected alpha
        // is 0, since adding leaves the target's alpha as it was.
        ASSERT_EQ(std::count(target.Row(0), target.Row(21), Rgba{100, 40, 10, 0}), 31 * 21) << round;
    }
}

/// Sixty overlapping layers of triangles, in every blend, from a seed.
void DrawLayers(SoftwareGraphics& graphics, const Texture& texture, unsigned seed) {
    std::mt19937 random(seed);
    // Much wider than the 197 by 131 screen, so triangles cross its edges or miss it.
    std::uniform_real_distribution<float> across(-200, 400);
    std::uniform_real_distribution<float> inside(0, 1);
    for (int layer = 0; layer < 60; ++layer) {
        std::vector<Vertex> corners;
        for (int corner = 0; corner < 6; ++corner) {
            // Values in braces are worked out from left to right, so each random number goes to
            // the same place on each call. Alpha climbs from 90 to 208 over the sixty layers and
            // fits in a byte.
            corners.push_back({{across(random), across(random)},
                               {200, 180, 255, static_cast<std::uint8_t>(90 + layer * 2)},
                               {inside(random), inside(random)}});
        }
        const int indices[] = {0, 1, 2, 3, 4, 5};
        // Layers 0, 3, 6 and so on are added, the other forty blended by alpha, where the order of
        // drawing matters.
        graphics.Draw(&texture, layer % 3 ? BlendMode::Alpha : BlendMode::Additive, corners, indices);
    }
}

Image TestPicture() {
    Image picture(4, 4);
    for (int i = 0; i < 16; ++i) {
        // Red wraps round, as at i = 7, where 280 becomes 24; blue ends at 225. Half the pixels
        // are see-through, so that the texture's alpha counts too.
        picture.pixels[i] = {static_cast<std::uint8_t>(40 * i % 256), 200, static_cast<std::uint8_t>(15 * i),
                             static_cast<std::uint8_t>(i < 8 ? 255 : 120)};
    }
    return picture;
}

// Neither side divides evenly by 2, 3 or 4, the sizes of the teams tried below.
constexpr glm::ivec2 kScreen{197, 131};
constexpr Rgba kBackground{10, 20, 30, 255};

TEST(Rasterizer, ATeamOfThreadsDrawsTheSamePictureAsOne) {
    // Makes its own graphics and texture each time, so nothing carries over from one team to the
    // next.
    const auto draw = [&](int threads) {
        SoftwareGraphics graphics(kScreen, threads);
        const auto texture = graphics.CreateTexture(TestPicture());
        graphics.Begin(nullptr, kBackground);
        DrawLayers(graphics, *texture, 7);
        return graphics.ReadPixels();
    };
    const Image alone = draw(1);
    for (const int threads : {2, 3, 4}) EXPECT_TRUE(draw(threads).pixels == alone.pixels) << threads;
}

/// Shows its screen as a window would take it.
class WindowGraphics final : public SoftwareGraphics {
public:
    using SoftwareGraphics::Screen;
    using SoftwareGraphics::SoftwareGraphics;
};

// Drawn in a window's order, a picture lies in memory with red and blue swapped, and reads back the same.
TEST(Rasterizer, APictureDrawnInTheWindowsOrderIsTheSamePicture) {
    const auto draw = [&](WindowGraphics& graphics) {
        const auto texture = graphics.CreateTexture(TestPicture());
        graphics.Begin(nullptr, kBackground);
        DrawLayers(graphics, *texture, 5);
    };
    WindowGraphics usual(kScreen, 1);
    WindowGraphics swapped(kScreen, 1, SoftwareGraphics::Order::Bgra);
    draw(usual);
    draw(swapped);
    EXPECT_TRUE(usual.ReadPixels().pixels == swapped.ReadPixels().pixels);

    int wrong = 0;
    for (int y = 0; y < kScreen.y; ++y) {
        for (int x = 0; x < kScreen.x; ++x) {
            const Rgba pixel = usual.Screen().Row(y)[x];
            // The background, for one, is 10, 20, 30 in the usual order and must lie there as 30,
            // 20, 10.
            wrong += !(swapped.Screen().Row(y)[x] == Rgba{pixel.b, pixel.g, pixel.r, pixel.a});
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST(Rasterizer, APartDrawnAgainIsAsTheWholeDrawnAgainAndLeavesTheRest) {
    std::mt19937 random(3);
    for (const int threads : {1, 3}) {
        SoftwareGraphics graphics(kScreen, threads);
        const auto texture = graphics.CreateTexture(TestPicture());
        graphics.Begin(nullptr, kBackground);
        DrawLayers(graphics, *texture, 1);
        // The two whole pictures to compare with: each pixel of a mixed one must come from one or
        // the other.
        const Image before = graphics.ReadPixels();
        graphics.Begin(nullptr, kBackground);
        DrawLayers(graphics, *texture, 2);
        const Image after = graphics.ReadPixels();

        for (int round = 0; round < 20; ++round) {
            // Two bands of two runs each, some of them off the screen or empty.
            const auto anywhere = [&](int size) {
                return std::uniform_int_distribution(-20, size + 20)(random);
            };
            const auto pair = [&](int size) {
                const int one = anywhere(size), other = anywhere(size);
                return std::pair(std::min(one, other), std::max(one, other));
            };
            const auto [top, middle] = pair(kScreen.y);
            // Keeps top <= middle <= bottom, so the second band starts where the first ends and
            // they never overlap. Equal values make an empty band.
            const int bottom = std::max(middle, anywhere(kScreen.y));
            ScreenParts parts{{{top, middle, {pair(kScreen.x)}}, {middle, bottom, {pair(kScreen.x)}}}};
            for (ScreenParts::Band& band : parts.bands) {
                const auto [start, stop] = pair(kScreen.x);
                // Runs stay in order and apart. After a first run of 10 to 50, one of 60 to 80 is
                // added, while one of 40 to 80 is dropped and the band keeps a single run.
                if (start >= band.runs[0].second) band.runs.emplace_back(start, stop);
            }
            graphics.Begin(nullptr, kBackground);
            DrawLayers(graphics, *texture, 1);
            // No full Begin comes between the two, so what lies outside the parts must still show
            // the first layers.
            graphics.BeginParts(parts, kBackground);
            DrawLayers(graphics, *texture, 2);

            const Image mixed = graphics.ReadPixels();
            int wrong = 0;
            for (int y = 0; y < kScreen.y; ++y) {
                for (int x = 0; x < kScreen.x; ++x) {
                    const bool isInside =
                        std::ranges::any_of(parts.bands, [&](const ScreenParts::Band& band) {
                            // Both bands and runs leave out their end, so a pixel on a shared
                            // border belongs to one band.
                            return y >= band.top && y < band.bottom &&
                                   std::ranges::any_of(
                                       band.runs, [&](auto run) { return x >= run.first && x < run.second; });
                        });
                    wrong += !(mixed.At(x, y) == (isInside ? after : before).At(x, y));
                }
            }
            EXPECT_EQ(wrong, 0) << "threads " << threads << ", round " << round;
        }
    }
}

}  // namespace
}  // namespace hearthward
