// How fast the software rasterizer fills the screen with sprites, on one thread.

#include <benchmark/benchmark.h>

#include <random>

#include "platform/software/rasterizer.h"

namespace hearthward {
namespace {

constexpr glm::ivec2 kScreen{1280, 800};
constexpr glm::ivec2 kPage{512, 512};
constexpr int kSprites = 3000;

struct Quad {
    std::array<Vertex, 3> upper;
    std::array<Vertex, 3> lower;
};

/// Sprites from 1 to 96 pixels wide, half of them of an odd width, from all over a page, as a map has them.
std::vector<Quad> Sprites() {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(-40, kScreen.x), y(-40, kScreen.y), uv(0, 0.8f);
    std::uniform_int_distribution side(1, 96);
    std::vector<Quad> quads;
    for (int i = 0; i < kSprites; ++i) {
        const glm::vec2 corner{std::floor(x(random)), std::floor(y(random))};
        const glm::vec2 size(side(random), side(random));
        const glm::vec2 from{uv(random), uv(random)};
        const glm::vec2 to = from + size / glm::vec2(kPage);
        const Rgba tint{255, 255, 255, static_cast<std::uint8_t>(i % 2 ? 255 : 160)};
        const Vertex a{corner, tint, from}, b{corner + glm::vec2(size.x, 0), tint, {to.x, from.y}};
        const Vertex c{corner + size, tint, to}, d{corner + glm::vec2(0, size.y), tint, {from.x, to.y}};
        quads.push_back({{a, b, c}, {a, c, d}});
    }
    return quads;
}

void SpritesOverTheScreen(benchmark::State& state) {
    Bitmap page(kPage);
    for (int y = 0; y < kPage.y; ++y) {
        for (int x = 0; x < kPage.x; ++x)
            page.Row(y)[x] = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 90, 255};
    }
    const std::vector<Quad> quads = Sprites();
    Bitmap screen(kScreen);
    for (auto _ : state) {
        for (const Quad& quad : quads) {
            FillTriangle(screen, page, BlendMode::Alpha, quad.upper);
            FillTriangle(screen, page, BlendMode::Alpha, quad.lower);
        }
        benchmark::DoNotOptimize(screen.Row(0));
    }
}
BENCHMARK(SpritesOverTheScreen)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hearthward
