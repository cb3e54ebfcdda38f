#include "platform/software/rasterizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace hearthward {
namespace {

constexpr Rgba kUntinted{255, 255, 255, 255};

TEST(Rasterizer, AFanOfTrianglesTouchesEveryPixelOnceWhereverItsHubAndTexturePlacesLie) {
    constexpr Rgba kPaint{100, 40, 10, 255};
    constexpr std::array<glm::vec2, 4> kRim{{{-7.3f, -5}, {5000, -900}, {44.5f, 30.5f}, {-3, 70}}};
    Bitmap texture({3, 2});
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
            const Vertex to{kRim[(i + 1) % kRim.size()], kUntinted, anywhere(-2, 3)};
            FillTriangle(target, texture, BlendMode::Additive, {hub, from, to});
        }
        ASSERT_EQ(std::count(target.Row(0), target.Row(21), Rgba{100, 40, 10, 0}), 31 * 21) << round;
    }
}

}  // namespace
}  // namespace hearthward
