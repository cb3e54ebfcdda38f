/*
 * Rasterizes characters on first request, grows them by their outline and packs them in rows on a
 * shared page. Get looks up the character, size and outline, and on a miss runs Grown and then
 * Place. A returned frame stays valid until BeginFrame sees another scale and clears the map.
 */
#include "engine/drawing/glyph_cache.h"

#include <algorithm>

#include "engine/assets/page.h"
#include "platform/font.h"

namespace hearthward {
namespace {

constexpr int kPageSize = 1024;
constexpr Rgba kClearWhite{255, 255, 255, 0};

/// The shape spread by a round pen, with a clear margin of one more pixel.
Image Grown(const Image& shape, int radius) {
    const int margin = radius + 1;
    Image grown(shape.width + 2 * margin, shape.height + 2 * margin, kClearWhite);
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            // The pen's rim is soft: for radius 1 a diagonal neighbour is 1.41 away and gets 0.59
            // of the alpha. Radius 0 copies the shape unchanged inside its margin.
            const float reach =
                std::clamp(static_cast<float>(radius + 1) - glm::length(Vec2(dx, dy)), 0.0f, 1.0f);
            for (int y = 0; y < shape.height && reach > 0; ++y) {
                for (int x = 0; x < shape.width; ++x) {
                    std::uint8_t& alpha = grown.At(x + margin + dx, y + margin + dy).a;
                    // Taking the maximum keeps overlapping dabs of the pen from adding up.
                    alpha = std::max(alpha,
                                     static_cast<std::uint8_t>(static_cast<float>(shape.At(x, y).a) * reach));
                }
            }
        }
    }
    return grown;
}

}  // namespace

void GlyphCache::BeginFrame(float screenPixelsPerUnit) {
    if (std::exchange(pixelsPerUnit, screenPixelsPerUnit) == screenPixelsPerUnit) return;
    glyphs.clear();
    // The cursor needs no reset here, since Place starts it afresh with a new page.
    page.reset();
}

const SpriteFrame& GlyphCache::Get(Font& font, char32_t character, int pixelSize, int outline) {
    const auto [entry, isNew] = glyphs.try_emplace({character, pixelSize, outline});
    if (isNew) {
        const GlyphImage glyph = font.Rasterize(character, pixelSize);
        const Image image = Grown(glyph.image, outline);
        // Moves the corner out by the same margin that Grown added, so the outline does not shift
        // the letter against the pen.
        const Vec2 topLeft(-glyph.penX - outline - 1, glyph.penY + outline + 1);
        entry->second = Place(image);
        entry->second.bounds = {topLeft - Vec2(0, image.height), topLeft + Vec2(image.width, 0)};
    }
    return entry->second;
}

SpriteFrame GlyphCache::Place(const Image& image) {
    // The next row starts below the tallest image of the full one.
    if (cursor.x + image.width > kPageSize) cursor = {0, cursor.y + std::exchange(rowHeight, 0)};
    if (!page || cursor.y + image.height > kPageSize) {
        // Frames already placed share ownership of the old page, so it lives on while they do.
        page = std::make_shared<Page>(
            Image(std::max(kPageSize, image.width), std::max(kPageSize, image.height), kClearWhite));
        cursor = {0, 0};
        rowHeight = 0;
    }
    if (Texture* texture = page->Load(graphics)) graphics.UpdateTexture(*texture, cursor, image);

    const Vec2 corner = cursor;
    cursor.x += image.width;
    rowHeight = std::max(rowHeight, image.height);
    return {.page = page, .pixels = {corner, corner + Vec2(image.width, image.height)}};
}

}  // namespace hearthward
