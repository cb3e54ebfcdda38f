#pragma once

#include <map>
#include <memory>
#include <tuple>

#include "engine/assets/sprite_frame.h"
#include "platform/graphics.h"

namespace hearthward {

class Font;

/// Characters drawn at exactly the sizes at which they are shown, packed into pages as they are first needed.
class GlyphCache {
public:
    explicit GlyphCache(Graphics& graphics) : graphics(graphics) {}

    /// Forgets everything when the screen has changed its size.
    void BeginFrame(float screenPixelsPerUnit);
    float PixelsPerUnit() const { return pixelsPerUnit; }

    /// The character in white, grown by `outline` pixels. Its bounds are pixels from the pen's position.
    const SpriteFrame& Get(Font& font, char32_t character, int pixelSize, int outline);

private:
    SpriteFrame Place(const Image& image);

    Graphics& graphics;
    float pixelsPerUnit = 1;
    std::map<std::tuple<char32_t, int, int>, SpriteFrame> glyphs;
    std::shared_ptr<Page> page;
    glm::ivec2 cursor{};
    int rowHeight = 0;
};

}  // namespace hearthward
