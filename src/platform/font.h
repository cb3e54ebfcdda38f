#pragma once

#include <memory>
#include <string>

#include "platform/image.h"

namespace hearthward {

/// A character in white, and where its pen position on the baseline lies in the picture.
struct GlyphImage {
    Image image;
    int penX = 0;
    int penY = 0;
};

/// A typeface. Its measures are fractions of the font size, so a text is laid out alike at every size.
class Font {
public:
    virtual ~Font() = default;

    /// Empty when the bytes are not a font.
    static std::unique_ptr<Font> Open(std::string bytes);

    virtual float Advance(char32_t character) = 0;
    virtual float Kerning(char32_t left, char32_t right) = 0;
    virtual GlyphImage Rasterize(char32_t character, int pixelSize) = 0;
};

}  // namespace hearthward
